/*
 * Holds two checks that what is declared is really used. The first builds the loose templates and
 * those in bundles, notes the registered type of the components found, adds the types that the
 * sources name in creating calls, and compares the result with the registry. ShippedQml picks the
 * loose files that are built by themselves, Placements builds them and gathers names over the
 * whole run, and the fixture finds and opens the bundles. The exception lists are held to account
 * too: a listed type that turns out to be created fails. The second check looks for each sound
 * event's quoted path in code and asset text.
 */
#include "engine/bundles/asset_bundle.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "support/game_fixture.h"

#include <fstream>
#include <typeindex>

namespace Testing {
namespace {
namespace fs = std::filesystem;

/// Registered types that nothing that ships is meant to create, each with the reason.
const std::map<std::string, std::string, std::less<>> notPlaced = {
    {"DebugCameraSwitcher", "a developer tool: the debug panel's camera switch, hidden in a player's build"},
    {"DebugFirstPersonCam", "a developer tool: the debug panel's free camera, hidden in a player's build"},
    {"DebugMemoryOutput", "a developer tool: the debug panel's memory read-out, hidden in a player's build"},
    {"DebugStats", "a developer tool: the debug panel's figures, hidden in a player's build"},
    {"DebugUIButtonBehaviour", "a developer tool: a control of the debug panel, hidden in a player's build"},
    {"DebugUIDropdownBehaviour", "a developer tool: a control of the debug panel, hidden in a player's build"},
    {"DebugUILabelBehaviour", "a developer tool: a control of the debug panel, hidden in a player's build"},
    {"DebugUIPanelBehaviour", "a developer tool: the debug panel, hidden in a player's build"},
    {"DebugUISliderBehaviour", "a developer tool: a control of the debug panel, hidden in a player's build"},
    {"DebugUIToggleBehaviour", "a developer tool: a control of the debug panel, hidden in a player's build"},
    {"PostProcessStackDebugFX", "a developer tool: an overlay of the post-processing's passes"},
    {"FeatureToggleExampleScript", "a developer's example of a feature switch, writing only to the debug log"},
    {"NfcRecordLabel", "a developer tool: shows a tag's raw record, and nothing calls it"},
    {"SplineReader", "a track-authoring tool; the track baker does its work when the game is built"},
    {"TrackSplineMeshBehaviour",
     "a track-authoring tool; the track baker lays the road's meshes when the game is built"},
    {"PylexGameModeBehaviour", "a base class: the garage, race and dino battle each place their own"},
    {"PylexGarageHubBehaviour", "a base class: each of the four hubs places its own"},
    {"UIAnimatedElement", "a base class: the templates place the animated elements derived from it"},
    {"GridLayoutItemBehaviour", "a base class: the templates place the grid items derived from it"},
    {"GameModeHighJump", "a context that nothing in the app enters: the arcade lists no high-jump game"},
    {"GameModeLongJump", "a context that nothing in the app enters: the arcade lists no long-jump game"},
    {"GameModeRings", "a context that nothing in the app enters: the arcade lists no rings game"},
    {"PortalConnectFoundItem", "a row of the list of portals found, which the connect dialog never fills"},
    {"DollyCart", "a piece of a dolly-camera rig; the showroom's camera is an orbit rig, and no scene has a dolly"},
    {"MixingCamera", "a piece of a dolly-camera rig; the showroom's camera is an orbit rig, and no scene has a dolly"},
    {"DragToDollycamDollyPosition", "a drag control for a dolly-camera rig, which no scene has"},
    {"DragToDollycamMixingCameraWeight", "a drag control for a dolly-camera rig, which no scene has"},
    {"SphereCollider", "an engine shape that no prop of the game has: they are boxes, crates, rings and posts"},
    {"MeshCollider", "an engine shape that no prop of the game has: they are boxes, crates, rings and posts"},
    {"LightmapBakeDataBehaviour", "the track baker bakes the tracks' light into their vertex colours: no lightmaps"},
    {"FillBarBehaviour", "a widget that screens may use; no screen of the game shows this kind of bar"},
    {"LerpToRectTransform",
     "a layout helper that screens may use; no screen moves a rectangle part of the way to another's, and the "
     "templates animate their own layouts"},
    {"DynamicSetWidth",
     "a layout helper that screens may use; no screen has a grid of two rows to widen, and a template's grid sizes "
     "itself to its cells"},
    {"ObjectActiveSetter",
     "a widget that screens may use to switch an object on and off with another; no screen needs one, as a "
     "template switches objects together through its bindings"},
    {"StandInView", "the test harness's own screen, registered only in test programs"},
    {"TextField", "a control of the kit; nothing in the game takes typed text"},
};

/// Types that belong on something the player sees, but that nothing places yet: known faults, each to be taken off
/// as it is placed, so that the test holds every other type to account meanwhile.
// One a line, so that taking one off touches its own line alone.
// clang-format off
const std::set<std::string, std::less<>> notYetPlaced = {
    "LodGroup",
};
// clang-format on

/// The project's own folders; the test's share folder links its assets to them.
fs::path ProjectFolder() {
    // The link has to be resolved before the parent is taken; otherwise the parent would be the
    // share folder itself, not the project that the link leads to.
    return fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path();
}

/// The text of every source under a folder with one of the extensions, tests left out.
std::string SourcesUnder(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::string all;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        const std::string extension = file.path().extension().string();
        // The extension is compared with its dot and in exact case. An unreadable file adds just a
        // line break, and that break keeps the last word of one file from running into the first
        // word of the next.
        if (file.is_regular_file() && std::ranges::find(extensions, extension) != extensions.end())
            all += Platform::Files::ReadText(file.path()).value_or("") + "\n";
    }
    return all;
}

/// The types that code adds to objects by name of class: "AddComponent<Nimbra::Fader>" gives "Fader".
std::set<std::string> MadeByCode(const std::string& code) {
    // A plain text search, not a parse: a call inside a comment counts as well, and a template
    // parameter such as "T" lands in the set. The latter does no harm, since the caller looks up
    // registered names alone.
    std::set<std::string> names;
    // "GetOrAddComponent<" contains "AddComponent<", so such a call is found by both patterns, and
    // the set keeps one copy of the name.
    for (const std::string_view call : {"AddComponent<", "GetOrAddComponent<", "MakeComponent<"}) {
        for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
            const size_t start = at + call.size();
            // The name ends at the closing bracket, at an opening parenthesis or at a comma, so
            // further template arguments are dropped. If none of them follows, the count becomes
            // huge and substr stops at the end of the text.
            const size_t end = code.find_first_of(">(,", start);
            const std::string name = code.substr(start, end - start);
            // Cuts the namespace off: in "Nimbra::Fader" the last colon is at 7, so the name
            // starts at 8 and "Fader" remains. A name without a colon is kept from 0.
            names.insert(name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1));
        }
    }
    return names;
}

/// The QML files that ship outside bundles, written or generated, and which of them other files use as types; the
/// tests' own templates count among those others, since a piece that only they use ships to be used as a type.
class ShippedQml {
public:
    // Reads all the files first and works out what each can see afterwards, so that both queries
    // run on maps that no longer change.
    ShippedQml() {
        const fs::path share = Main::GameInstance::ShareFolder();
        // The walk starts from canonical folders because the queries look files up by canonical
        // path; a path through the share folder's links would not match.
        for (const fs::path& folder : {_root, fs::canonical(share / "resources"), fs::canonical(share / "fixtures")}) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.path().extension() == ".qml")
                    _files.emplace(entry.path(), Platform::Files::ReadText(entry.path()).value_or(""));
            }
        }
        _fixtures = fs::canonical(share / "fixtures");
        for (const auto& [file, text] : _files) {
            // A QML file can use the pieces beside it without an import, so its own folder comes
            // first.
            std::vector<fs::path>& folders = _seen[file];
            folders.push_back(file.parent_path());
            for (size_t at = text.find("import \""); at != std::string::npos; at = text.find("import \"", at + 1)) {
                // Eight is the length of the text import and its opening quote. A file in
                // "ui/race" that imports "../parts" gets "ui/race/../parts", which is normalised
                // to "ui/parts" so that it equals the parent path of a piece there.
                const size_t start = at + 8;
                folders.push_back(
                    (file.parent_path() / text.substr(start, text.find('"', start) - start)).lexically_normal());
            }
            // The line break belongs to the pattern: without it, a file that imports Kit3D would
            // also count as importing Kit. An import with anything after the module's name, such
            // as an alias, is not recognised.
            for (const std::string_view module : {"RaceKit", "Kit3D", "Kit"}) {
                if (text.find(fmt::format("import {}\n", module)) != std::string::npos)
                    folders.push_back(_root / "ui" / module);
            }
        }
    }

    // Files of the fixtures are in the map, as users of pieces, and so have to be turned down by
    // their path here. A file that was not read, such as one that is not QML, gives false; a path
    // that does not exist makes canonical throw.
    bool IsShipped(const fs::path& file) const {
        const fs::path canonical = fs::canonical(file);
        return _files.contains(canonical) && !canonical.string().starts_with(_fixtures.string());
    }

    /// Some file that sees the piece's folder writes "Name {" for an object of it.
    bool IsUsedAsAType(const fs::path& piece) const {
        const fs::path file = fs::canonical(piece);
        const std::string name = file.stem().string();
        for (const auto& [user, text] : _files) {
            // Skips files that cannot see the piece, so that a piece of the same name in another
            // folder is not taken for this one. The lookup cannot fail, as the constructor makes
            // an entry in _seen for each file in _files.
            if (std::ranges::find(_seen.at(user), file.parent_path()) == _seen.at(user).end())
                continue;
            for (size_t at = text.find(name + " {"); at != std::string::npos; at = text.find(name + " {", at + 1)) {
                // The name must not be the tail of a longer one: for a piece "Button", "IconButton
                // {" is passed over while "Kit.Button {" counts. The cast is needed because
                // isalnum is undefined for negative values, which a plain char can hold in UTF-8
                // text.
                if (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])))
                    return true;
            }
        }
        return false;
    }

private:
    // Initialised before the constructor's body, which walks this folder and derives the module
    // folders from it.
    const fs::path _root = fs::canonical(Main::GameInstance::ShareFolder() / "assets");
    fs::path _fixtures;
    std::map<fs::path, std::string> _files;
    /// The folders whose pieces each file can use by name.
    std::map<fs::path, std::vector<fs::path>> _seen;
};

/// Builds what ships, template by template, and notes the registered type of every component that it creates,
/// templates that the components are handed as fields included.
class Placements {
public:
    Placements() {
        // Makes one component of each registered type, just to learn which C++ class stands behind
        // the name. Objects met later carry a class but no registered name, so the map runs from
        // class to name.
        for (const std::string& name : RegisteredComponentTypes()) {
            const std::unique_ptr<Component> component = MakeComponentByName(name);
            // Through a reference, typeid gives the class of the object itself; applied to the
            // pointer, it would give the pointer's type, the same for all of them.
            const Component& made = *component;
            _names.emplace(typeid(made), name);
        }
    }

    // Callers leave depth at 0; it counts the levels of templates found inside templates.
    void Build(const std::shared_ptr<Template>& source, int depth = 0) {
        std::vector<std::shared_ptr<Template>> inner;
        for (const Ref<SceneObject>& root : source->Build(nullptr)) {
            for (const Ref<SceneObject>& object : root->Subtree())
                Note(*object, inner);
            // The built object goes before its inner templates are built. They outlive it, since
            // inner holds shared pointers to them.
            Destroy(root);
        }
        // Templates that code copies hold templates of their own now and then; a few levels cover every one.
        if (depth < 3) {
            // Depths 0 to 2 go further down and depth 3 does not, so four levels are built at
            // most. The limit also ends the recursion for a template that holds itself.
            for (const std::shared_ptr<Template>& copy : inner)
                Build(copy, depth + 1);
        }
    }

    // The registered names met so far, added to by each call of Build and read once everything has
    // been built.
    std::set<std::string> made;

private:
    // Matches the exact class: a component of a derived type is noted under its own name and not
    // under its base's, which is why types that serve just as bases are among the exceptions.
    // Classes without a registered name are passed over.
    void Note(const SceneObject& object, std::vector<std::shared_ptr<Template>>& inner) {
        for (const Component* component : object.Components()) {
            const Component& each = *component;
            if (const auto found = _names.find(typeid(each)); found != _names.end())
                made.insert(found->second);
            // Components are handed templates through their "fields" value, and these may not be
            // on any object yet, so they are gathered here for Build to make afterwards.
            if (const Element* element = component->GetElement(); element && element->Has("fields"))
                CollectTemplates(element->Get("fields"), inner);
        }
    }

    // Goes down through lists and records to any depth, so a template in a record in a list is
    // found. A null template and plain values such as numbers add nothing.
    static void CollectTemplates(const Value& value, std::vector<std::shared_ptr<Template>>& inner) {
        if (const auto* source = value.GetIf<std::shared_ptr<Template>>(); source && *source)
            inner.push_back(*source);
        else if (const auto* list = value.GetIf<Value::List>())
            std::ranges::for_each(*list, [&](const Value& item) { CollectTemplates(item, inner); });
        else if (const auto* record = value.GetIf<Value::Record>())
            std::ranges::for_each(*record, [&](const Value::Member& member) { CollectTemplates(member.value, inner); });
    }

    std::map<std::type_index, std::string> _names;
};

// Bundles from the download archives are unpacked into a folder of the test's own, since they are
// opened by path.
class EveryComponentPlacedTest : public GameTest {
protected:
    // Loading goes on while the game steps, so the wait has to step it. A bundle that fails to
    // open is recorded as a failure and returned as null, which lets the remaining ones still be
    // examined.
    std::shared_ptr<AssetBundle> Open(const fs::path& file) {
        const auto opening = AssetBundle::LoadFromFileAsync(file);
        StepUntil(file.filename().string(), [&] { return opening->isDone; });
        EXPECT_TRUE(opening->result) << file;
        return opening->result;
    }

    /// The bundles that ship with the game, and the newest edition of each that the content download brings.
    std::vector<std::shared_ptr<AssetBundle>> OpenEveryBundle() {
        const fs::path share = Main::GameInstance::ShareFolder();
        // Keyed by bundle name and filled from the packaged folder first: a name found there keeps
        // its packaged file, and the archives add just the names still absent.
        std::map<std::string, fs::path> files;
        for (const fs::directory_entry& file :
             fs::directory_iterator(share / "StreamingAssets/CMS/PackagedAssetBundles")) {
            // Bundles are the files without an extension; whatever else lies beside them is
            // skipped.
            if (file.is_regular_file() && !file.path().has_extension())
                files.emplace(file.path().filename().string(), file.path());
        }
        for (const fs::directory_entry& channel : fs::directory_iterator(share / "sandbox/releases")) {
            std::optional<fs::path> newest;
            // Editions are compared as numbers, so "10.zip" is newer than "9.zip", where a
            // comparison of text would say the reverse. An archive's name must start with a
            // number, or stoll throws.
            const auto edition = [](const fs::path& file) { return std::stoll(file.stem().string()); };
            for (const fs::directory_entry& file : fs::directory_iterator(channel.path())) {
                if (file.path().extension() == ".zip" && (!newest || edition(file.path()) > edition(*newest)))
                    newest = file.path();
            }
            // A channel without an archive has nothing to add.
            if (!newest)
                continue;
            const Bytes archive = Platform::Files::ReadBytes(*newest).value();
            std::vector<Platform::Zip::Entry> entries = Platform::Zip::Read(archive).value();
            for (Platform::Zip::Entry& entry : entries) {
                // Takes entries at the top level that have no extension, the same rule as for the
                // packaged folder, and leaves out names that are already known.
                if (entry.name.find_first_of("./") != std::string::npos || files.contains(entry.name))
                    continue;
                const fs::path unpacked = _unpacked / entry.name;
                // The stream is a temporary that closes at the end of this statement, so the file
                // is complete before anything opens it.
                std::ofstream(unpacked, std::ios::binary)
                    .write(reinterpret_cast<const char*>(entry.content.data()), std::ssize(entry.content));
                files.emplace(entry.name, unpacked);
            }
        }
        std::vector<std::shared_ptr<AssetBundle>> bundles;
        for (const auto& [name, file] : files) {
            if (auto bundle = Open(file))
                bundles.push_back(std::move(bundle));
        }
        return bundles;
    }

    // Runs even when the test has failed, so the unpacked bundles do not pile up in the temporary
    // folder.
    void TearDown() override {
        fs::remove_all(_unpacked);
        GameTest::TearDown();
    }

    // The process number in the name keeps test programs that run side by side out of each other's
    // files.
    const fs::path _unpacked = [] {
        fs::path folder = fs::temp_directory_path() / fmt::format("placements-{}", ::getpid());
        fs::create_directories(folder);
        return folder;
    }();
};

TEST_F(EveryComponentPlacedTest, EveryRegisteredComponentIsCreatedByWhatShipsOrByTheCode) {
    Placements placements;

    const ShippedQml shipped;
    for (const std::string& path : Resources::List("")) {
        const fs::path file = Resources::FindFile(path).value();
        // The kit's controls are built inside the templates that use them, and so is any other piece that a file
        // uses as a type.
        if (path.starts_with("ui/kit") || path.starts_with("bundles/") || !shipped.IsShipped(file) ||
            shipped.IsUsedAsAType(file))
            continue;
        // A resource that is not a template loads as null and is passed over.
        if (const auto source = Resources::Load<Template>(path))
            placements.Build(source);
        Step();
    }

    const std::vector<std::shared_ptr<AssetBundle>> bundles = OpenEveryBundle();
    // Guards the search itself: with few or no bundles found, the failures below would blame the
    // types rather than the missing files.
    EXPECT_GT(bundles.size(), 20u);
    for (const std::shared_ptr<AssetBundle>& bundle : bundles) {
        const auto loading = bundle->LoadAllAssetsAsync();
        StepUntil("the bundle's objects", [&] { return loading->isDone; });
        // A bundle holds other assets too; the cast lets just the templates through.
        for (const std::shared_ptr<Asset>& asset : loading->result) {
            if (auto source = std::dynamic_pointer_cast<Template>(asset))
                placements.Build(source);
        }
        Step();
    }
    for (const std::shared_ptr<AssetBundle>& bundle : bundles)
        bundle->Unload();

    // Only the game's own sources are searched, so a type that a test alone creates does not count
    // as placed.
    const std::set<std::string> byCode = MadeByCode(SourcesUnder(ProjectFolder() / "src", {".cpp", ".h"}));
    for (const std::string& name : RegisteredComponentTypes()) {
        const bool placed = placements.made.contains(name) || byCode.contains(name);
        // The first list is asked before the second. As an example, an
        // AddComponent<SphereCollider> added to the sources makes placed true, and the test fails
        // until SphereCollider leaves the list.
        const auto excluded = notPlaced.find(name);
        if (excluded != notPlaced.end())
            EXPECT_FALSE(placed) << name << " is created after all: take it off the list (" << excluded->second << ")";
        else if (notYetPlaced.contains(name))
            EXPECT_FALSE(placed) << name << " is placed now: take it off the list of those still to place";
        else
            EXPECT_TRUE(placed) << name << " is registered, but nothing that ships creates it";
    }
}

// An event counts as played once the code or a shipped scene, template or data file names it; the code that writes
// car models and tracks is among the code.
TEST(EverySoundIsPlayedTest, EveryEventOfTheSoundBankIsNamedByWhatPlaysIt) {
    const fs::path project = ProjectFolder();
    std::set<std::string> events;
    for (const fs::directory_entry& recipe : fs::directory_iterator(project / "assets/sounds")) {
        const Value sounds = Value::ParseJson(Platform::Files::ReadText(recipe.path()).value());
        // A recipe whose top level is not a list is read as an empty one.
        for (const Value& sound : sounds.GetIf<Value::List>() ? *sounds.GetIf<Value::List>() : Value::List{}) {
            // A sound may lack paths, but where they are present they must be a list of strings.
            // The set drops a path that several sounds share.
            if (const Value* paths = sound.Find("paths"))
                for (const Value& path : *paths->GetIf<Value::List>())
                    events.insert(*path.GetIf<std::string>());
        }
    }
    // With no events read, the loop at the end would pass without checking anything, so the test
    // stops here instead.
    ASSERT_GT(events.size(), 100u);

    std::string players = SourcesUnder(project / "src", {".cpp", ".h"}) +
                          SourcesUnder(project / "tools/cars", {".cpp"}) +
                          SourcesUnder(project / "tools/tracks", {".cpp"});
    for (const fs::directory_entry& entry : fs::directory_iterator(project / "assets")) {
        // The sound recipes name each event themselves; if they were searched too, every event
        // would be found and the test could not fail.
        if (entry.is_directory() && entry.path().filename() != "sounds")
            players += SourcesUnder(entry.path(), {".qml", ".json"});
        else if (entry.is_regular_file())
            players += Platform::Files::ReadText(entry.path()).value_or("");
    }
    // The quotes are part of the search, so "event:/Race/JumpHigh" in a source does not vouch for
    // "event:/Race/Jump". A path that code puts together from parts is not found.
    for (const std::string& event : events)
        EXPECT_NE(players.find('"' + event + '"'), std::string::npos)
            << event << " is in the bank, but nothing plays it";
}

} // namespace
} // namespace Testing
