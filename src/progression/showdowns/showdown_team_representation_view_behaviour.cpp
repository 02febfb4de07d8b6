/*
 * Fills the view of one showdown team from the data it is given. SetData is the way in: it stores
 * the team through the base class, reads it back, and hands that one snapshot to the steps that
 * write texts, pictures, colours and click sounds. Texts and pictures run for any team, colours
 * and sounds only when the team brings a definition. The steps share the widget references filled
 * by Bind, so data set before binding finds nothing to write to.
 */
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

#include "audio/ui_audio.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// A null renderer is skipped here, so callers can pass optional references straight in.
void Tint(const Ref<Renderer>& renderer, Color color) {
    if (!renderer)
        return;
    // Its own copies, so that the other team's renderers, which share the materials, keep their colour.
    for (const auto& material : renderer->OwnMaterials()) {
        // A renderer's material list may hold empty slots.
        if (material)
            material->SetColor(color);
    }
}

/// Hides the picture when the team has none for it.
void ShowSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (!image)
        return;
    // Switched in both directions because a view can be given another team: a picture hidden for a
    // team without one comes back for the next team that has it.
    image->GetObject().SetActive(static_cast<bool>(sprite));
    if (sprite)
        image->SetSprite(sprite);
}

} // namespace

REGISTER_COMPONENT(ShowdownTeamRepresentationViewBehaviour);

// The strings are the keys under which the layout stores its references, so a renamed member must
// keep its old key or the link is lost. The base call binds the inherited fields, which this
// override would otherwise leave out.
void ShowdownTeamRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_name", _name);
    fields.Optional("_points", _points);
    fields.Optional("_mascotFrontView", _mascotFrontView);
    fields.Optional("_mascotLargeFrontView", _mascotLargeFrontView);
    fields.Optional("_mascotSideView", _mascotSideView);
    fields.Optional("_mascotLeftToRightView", _mascotLeftToRightView);
    fields.Optional("_mascotRightToLeftView", _mascotRightToLeftView);
    fields.Optional("_mascotSilhouetteView", _mascotSilhouetteView);
    fields.Optional("_vsSilhouetteView", _vsSilhouetteView);
    fields.Optional("_teamBackgroundView", _teamBackgroundView);
    fields.Optional("_currencyIcon", _currencyIcon);
    fields.Optional("_baseColoredAssets", _baseColoredAssets);
    fields.Optional("_lightColoredAssets", _lightColoredAssets);
    fields.Optional("_backerColoredAssets", _backerColoredAssets);
    fields.Optional("_alphaedColoredAssets", _alphaedColoredAssets);
    fields.Optional("_currencyInnerColouredAssets", _currencyInnerColouredAssets);
    fields.Optional("_currencyBackingColouredAssets", _currencyBackingColouredAssets);
    fields.Optional("_sunriseColouredAssets", _sunriseColouredAssets);
    fields.Optional("_selectPrizeDescriptionBacking", _selectPrizeDescriptionBacking);
    fields.Optional("_3DMascotRenderer", _3DMascotRenderer);
    fields.Optional("_3DMascotObject", _3DMascotObject);
    fields.Optional("_3DBaseColoredRenderers", _3DBaseColoredRenderers);
    fields.Optional("_3DSunriseColoredRenderer", _3DSunriseColoredRenderer);
    fields.Optional("_teamText", _teamText);
    fields.Optional("_teamTextShadow", _teamTextShadow);
    fields.Optional("_sunBeams", _sunBeams);
    fields.Optional("_teamSelectAudioBehaviour", _teamSelectAudioBehaviour);
    fields.Optional("_teamAudioBehaviour", _teamAudioBehaviour);
}

void ShowdownTeamRepresentationViewBehaviour::SetData(ShowdownTeamData team) {
    RepresentationViewBehaviour::SetData(std::move(team));
    // The argument has been moved from by now, so everything below must read the stored copy and
    // not `team`.
    const ShowdownTeamData& shown = Data();
    // Held as a shared pointer for the whole call, because ShowPictures gets only the raw pointer.
    const std::shared_ptr<ShowdownTeamDefinition> look = shown.UIInfo();
    ShowTexts(shown);
    // Runs without a definition as well, so that pictures left by an earlier team are dealt with.
    ShowPictures(shown, look.get());
    if (look) {
        ShowColours(*look);
        SetSounds(*look);
    }
}

void ShowdownTeamRepresentationViewBehaviour::ShowTexts(const ShowdownTeamData& team) {
    const std::string name = ToUpper(team.Name());
    // _teamText wins over _name: when both are bound, only _teamText gets the name.
    if (_teamText) {
        _teamText->SetText(name);
        _teamText->GetObject().SetActive(true);
        // Reads the text back from the label just written, so this must come after its SetText.
        if (_teamTextShadow)
            _teamTextShadow->SetText(_teamText->GetText());
    } else if (_name) {
        _name->SetText(name);
    }
    // Fractions are dropped before formatting, so 1234.9 points count as 1234. The floored value
    // must fit in an int.
    SetText(_points, LocalisationManager::NumberToMillions(static_cast<int>(std::floor(team.Points()))));
}

void ShowdownTeamRepresentationViewBehaviour::ShowPictures(const ShowdownTeamData& team,
                                                           const ShowdownTeamDefinition* look) {
    // Stands in for a missing definition, so the lines below need no null check of their own.
    const ShowdownTeamDefinition none;
    const ShowdownTeamDefinition& art = look ? *look : none;
    ShowSprite(_mascotFrontView, team.FrontMascotSprite());
    ShowSprite(_mascotSideView, art.MascotSideView);
    ShowSprite(_mascotLeftToRightView, art.MascotLeftToRightView);
    ShowSprite(_mascotRightToLeftView, art.MascotRightToLeftView);
    ShowSprite(_mascotLargeFrontView, art.MascotLargeFrontView);
    ShowSprite(_teamBackgroundView, art.TeamBackgroundView);

    // front() on an empty vector is undefined, hence the test for materials. It looks at the
    // shared list, so no copies are requested before there is a texture to set.
    if (_3DMascotRenderer && _3DMascotObject && !_3DMascotRenderer->SharedMaterials().empty()) {
        // The 3D mascot wears the side view picture as its texture, so without that picture the
        // whole object is hidden.
        _3DMascotObject->SetActive(static_cast<bool>(art.MascotSideView));
        if (art.MascotSideView) {
            if (const auto& material = _3DMascotRenderer->OwnMaterials().front())
                material->SetMainTexture(art.MascotSideView);
        }
    }

    // The two silhouettes exclude each other: car teams use _vsSilhouetteView, others
    // _mascotSilhouetteView. Each branch needs its own view bound; if it isn't, neither silhouette
    // is touched.
    if (!team.IsCarTeam() && _mascotSilhouetteView) {
        _mascotSilhouetteView->SetSprite(art.MascotFrontViewSilhouette);
        Show(_mascotSilhouetteView, true);
        Show(_vsSilhouetteView, false);
    } else if (team.IsCarTeam() && _vsSilhouetteView) {
        Show(_vsSilhouetteView, true);
        Show(_mascotSilhouetteView, false);
    }

    if (_currencyIcon) {
        _currencyIcon->GetObject().SetActive(static_cast<bool>(art.CurrencyIcon));
        if (art.CurrencyIcon) {
            _currencyIcon->SetSprite(art.CurrencyIcon);
            // Only car teams colour the icon; for others the sprite is set and its colour left
            // alone.
            if (team.IsCarTeam())
                _currencyIcon->SetColor(art.BaseColor);
        }
    }
}

void ShowdownTeamRepresentationViewBehaviour::ShowColours(const ShowdownTeamDefinition& look) {
    SetColorAll(_baseColoredAssets, look.BaseColor);
    // 3D parts take their colour through their materials, so they can't go through SetColorAll
    // like the 2D graphics.
    for (const Ref<Renderer>& renderer : _3DBaseColoredRenderers)
        Tint(renderer, look.BaseColor);
    SetColorAll(_lightColoredAssets, look.LightColor);
    SetColorAll(_backerColoredAssets, look.BackerColor);
    SetColorAll(_alphaedColoredAssets, look.AlphaedColorColor);
    // The beams are a scene object, not a list of graphics, so the graphics below it are looked up
    // on every call. That also covers an object put in later through SetSunBeams.
    if (_sunBeams) {
        for (const Ref<Graphic>& graphic : _sunBeams->GetComponentsInChildren<Graphic>(true))
            graphic->SetColor(look.SunriseColor);
    }
    Tint(_3DSunriseColoredRenderer, look.SunriseColor);
    SetColorAll(_currencyInnerColouredAssets, look.CurrencyInnerRingColor);
    SetColorAll(_currencyBackingColouredAssets, look.CurrencyBaseColor);
    SetColorAll(_sunriseColouredAssets, look.SunriseColor);
    SetColor(_selectPrizeDescriptionBacking, look.ShowdownSelectPrizeBackingDescriptionColor);
}

// An empty clip path leaves the button with the event it already has. The two buttons are handled
// independently.
void ShowdownTeamRepresentationViewBehaviour::SetSounds(const ShowdownTeamDefinition& look) {
    if (_teamSelectAudioBehaviour && !look.TeamSelectClipPath.empty())
        _teamSelectAudioBehaviour->OnClickEvent = look.TeamSelectClipPath;
    if (_teamAudioBehaviour && !look.TeamAudioClipPath.empty())
        _teamAudioBehaviour->OnClickEvent = look.TeamAudioClipPath;
}

} // namespace Nimbra
