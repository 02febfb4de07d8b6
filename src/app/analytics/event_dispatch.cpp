#include "app/analytics/event_dispatch.h"
