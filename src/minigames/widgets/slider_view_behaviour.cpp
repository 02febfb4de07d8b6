#include "minigames/widgets/slider_view_behaviour.h"

#include "minigames/widgets/rq_race_countdown_behaviour.h"
