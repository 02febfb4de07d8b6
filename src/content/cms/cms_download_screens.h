#pragma once

#include "app/metastate/nimbra_ui_sequential_screen_controller.h"

namespace Nimbra {

class CMSDownloadFlowHelper;

/// The view of either download screen.
class CMSDownloadViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;

    Ref<CMSDownloadFlowHelper> DownloadFlowHelper;
};

using CMSBootScreenViewBehaviour = CMSDownloadViewBehaviour;
using CMSPostBootScreenViewBehaviour = CMSDownloadViewBehaviour;

/// The download at the end of boot, which then enters the front end.
class CMSBootScreenController : public NimbraUIScreenController<CMSBootScreenViewBehaviour> {
public:
    void Update(float deltaTime) override;

private:
    void OnInitView() override;
    void OnDeInitView() override;
    void EnterFrontend();
};

/// The download as a step of a screen sequence, in front of a screen that needs the content.
class CMSPostBootScreenController : public NimbraUISequentialScreenController<CMSPostBootScreenViewBehaviour> {
public:
    void Update(float deltaTime) override;

private:
    void OnInitView() override;
    void OnDeInitView() override;
    void AdvanceFromScreen();
    void OnSkipClicked() { SequencedTransition(); }
    Routine OnFinishDownloadRoutine();
};

} // namespace Nimbra
