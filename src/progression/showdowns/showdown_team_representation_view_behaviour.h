/*
 * Declares the component that shows a showdown team: Bind fills the widget references, and each
 * SetData then pushes a team through the private steps into whichever widgets are bound.
 */
#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
// Forward declarations are enough here because the class holds these types only through Ref; the
// source file includes the full ones.
class Graphic;
class Image;
class Renderer;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerButtonAudioBehaviour;

/// One showdown team in its own look: name, score, mascot pictures, colours, currency icon and click sounds, all from
/// the team's presentation asset. Every part is optional.
class ShowdownTeamRepresentationViewBehaviour : public RepresentationViewBehaviour<ShowdownTeamData> {
public:
    void Bind(Fields& fields) override;
    void SetData(ShowdownTeamData team) override;

    const Ref<Image>& MascotFrontView() const { return _mascotFrontView; }
    const Ref<SceneObject>& SunBeams() const { return _sunBeams; }
    // Only swaps the reference. The new beams get their colour at the next SetData.
    void SetSunBeams(Ref<SceneObject> beams) { _sunBeams = std::move(beams); }

private:
    void ShowTexts(const ShowdownTeamData& team);
    // `look` may be null, unlike in the two steps below, which take a reference and are skipped
    // when there is no definition.
    void ShowPictures(const ShowdownTeamData& team, const ShowdownTeamDefinition* look);
    void ShowColours(const ShowdownTeamDefinition& look);
    void SetSounds(const ShowdownTeamDefinition& look);

    Ref<Text> _name;
    Ref<Text> _points;
    Ref<Image> _mascotFrontView;
    Ref<Image> _mascotLargeFrontView;
    Ref<Image> _mascotSideView;
    Ref<Image> _mascotLeftToRightView;
    Ref<Image> _mascotRightToLeftView;
    Ref<Image> _mascotSilhouetteView;
    Ref<Image> _vsSilhouetteView;
    Ref<Image> _teamBackgroundView;
    Ref<Image> _currencyIcon;
    // Each list gathers the graphics that share one colour of the definition, so a graphic is
    // recoloured by list membership alone.
    std::vector<Ref<Graphic>> _baseColoredAssets;
    std::vector<Ref<Graphic>> _lightColoredAssets;
    std::vector<Ref<Graphic>> _backerColoredAssets;
    std::vector<Ref<Graphic>> _alphaedColoredAssets;
    std::vector<Ref<Graphic>> _currencyInnerColouredAssets;
    std::vector<Ref<Graphic>> _currencyBackingColouredAssets;
    std::vector<Ref<Graphic>> _sunriseColouredAssets;
    Ref<Graphic> _selectPrizeDescriptionBacking;
    Ref<Renderer> _3DMascotRenderer;
    // Switched on and off as a whole, while _3DMascotRenderer supplies the material that gets the
    // texture.
    Ref<SceneObject> _3DMascotObject;
    std::vector<Ref<Renderer>> _3DBaseColoredRenderers;
    Ref<Renderer> _3DSunriseColoredRenderer;
    Ref<Text> _teamText;
    // Written only together with _teamText, from which it copies its text.
    Ref<Text> _teamTextShadow;
    Ref<SceneObject> _sunBeams;
    Ref<AudioManagerButtonAudioBehaviour> _teamSelectAudioBehaviour;
    Ref<AudioManagerButtonAudioBehaviour> _teamAudioBehaviour;
};

} // namespace Nimbra
