#pragma once

// The toolkit's private headers of its 3D objects and renderer, which the node sync and the drawing caches reach
// into. They use the keywords that the build turns off.
#define emit Q_EMIT
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <QtQuick3D/private/qquick3dobject_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrhicontext_p.h>
#undef emit
#undef signals
#undef slots
