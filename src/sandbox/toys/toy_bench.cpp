#include "sandbox/toys/toy_bench.h"

#include "app/core/application_behaviour.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "engine/input/desktop_panels.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "sandbox/toys/toys.h"

namespace Sandbox {
using namespace Engine;
using Side = TrackSet::Side;
using PieceType = TrackSet::PieceType;

namespace {

constexpr float BatteryStep = 0.1f;
/// The portal's clock set this far before it wraps round to 0, in milliseconds.
constexpr uint32_t BeforeTheWrap = 10'000;
constexpr float SpeedStep = 0.5f;
constexpr float MaxSpeed = 6;
/// Seconds between pumps while the pump key is held.
constexpr float PumpRepeat = 0.3f;
/// Toy metres of each kind, and of the portal, for the time a lap takes.
float ToyLength(PieceType type) {
    switch (type) {
    case PieceType::Track6Inch:
    case PieceType::JumpLaunch:
        return 0.1525f;
    case PieceType::BankedCurve:
        return 0.825f;
    case PieceType::Loop:
        return 1.006f;
    default:
        return 0.305f;
    }
}
/// The pieces that the bench adds, named as the build guide names them, with what the box calls them where that
/// differs. The guide shows no finish line.
struct BenchPiece {
    PieceType type;
    const char* name;
    const char* onTheBox = nullptr;
};
constexpr BenchPiece Pieces[] = {{PieceType::Track12Inch, "Long straight", "12-inch track"},
                                 {PieceType::Track6Inch, "Short straight", "6-inch track"},
                                 {PieceType::BankedCurve, "Banked curve"},
                                 {PieceType::Loop, "Loop"},
                                 {PieceType::JumpLaunch, "Jump launch"},
                                 {PieceType::JumpLanding, "Jump landing"},
                                 {PieceType::FinishLine, "Finish line"}};

std::string PieceName(const BenchPiece& piece) {
    return piece.onTheBox ? fmt::format("{} ({})", piece.name, piece.onTheBox) : std::string(piece.name);
}

using Layout = std::vector<TrackSet::Piece>;
constexpr TrackSet::Piece Straight{PieceType::Track12Inch}, Curve{PieceType::BankedCurve};
/// Whole tracks that the bench lays at once: two rings and a line to a finish gate.
const std::pair<const char*, Layout> Layouts[] = {
    {"ringSmall", {Straight, Curve, Straight, Straight, Curve}},
    {"ringLoop",
     {Straight, {PieceType::Loop}, Straight, Straight, Curve, Straight, Straight, Straight, Straight, Straight, Curve}},
    {"lineFinish",
     {Straight, {PieceType::JumpLaunch}, {PieceType::JumpLanding}, {PieceType::Track6Inch}, {PieceType::FinishLine}}},
    {"clearTrack", {}}};

const Layout& SmallRing() {
    return Layouts[0].second;
}

/// How the chosen car's tag reads: three copies of the model, then the first copy without a record and garbled.
enum class TagKind { Copy, NoRecord, Garbled };
constexpr int Copies = 3;
constexpr int TagChoices = Copies + 2;

/// "1st ahead", "2nd behind".
std::string PositionName(size_t index, TrackSet::Side side) {
    const size_t n = index + 1;
    const char* suffix = n % 10 == 1 && n % 100 != 11   ? "st"
                         : n % 10 == 2 && n % 100 != 12 ? "nd"
                         : n % 10 == 3 && n % 100 != 13 ? "rd"
                                                        : "th";
    return fmt::format("{}{} {}", n, suffix, side == Side::Ahead ? "ahead" : "behind");
}

/// The panel's controls and what they do to the toys.
class ToyBenchPanel : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("buttons", _buttons); }

    void OnStart() override {
        for (const auto& [name, button] : _buttons)
            button->OnClick.Add(this, [this, name] { Press(name); });
        Show();
    }

    void OnUpdate() override {
        // The catalogue arrives with the boot, and a patch may replace it.
        if (_cars.size() != Nimbra::Catalogue().Cars.size())
            ReadCatalogue();
        if (_open)
            ReadKeys();
        HoldPump();
        DriveLaps();
        Show();
    }

    void OnMessage(std::string_view method, const std::string& argument) override {
        if (method == "SetOpen")
            _open = argument == "true";
        else if (method == "HoldPump")
            _pumpHeld = argument == "true";
    }

private:
    static Toys& Toys() { return Service<Sandbox::Toys>(); }

    /// While the panel is open: Q held pumps, E drives a lap, L starts and stops laps, F passes the finish gate, W
    /// adds the chosen piece ahead and S takes one off.
    void ReadKeys() {
        if (Input::KeyDown(Key::E))
            Press("driveThrough");
        if (Input::KeyDown(Key::L))
            Press("laps");
        if (Input::KeyDown(Key::F))
            Press("finishLine");
        if (Input::KeyDown(Key::W))
            Press("addAhead");
        if (Input::KeyDown(Key::S))
            Press("removeAhead");
    }

    /// The pump key or the pump button held down pumps again and again.
    void HoldPump() {
        const bool held = _pumpHeld || (_open && Input::KeyHeld(Key::Q));
        if (!held || Time::Now() < _nextPump)
            return;
        _nextPump = Time::Now() + PumpRepeat;
        Toys().trackSet.PumpBooster();
    }

    /// Seconds that the chosen car takes round the pieces at the chosen speed. With none laid on the track set, the
    /// car goes round a track that the set does not see, such as one built with the guide, as long as the small ring.
    float LapSeconds() const {
        float length = 0.305f;
        const auto add = [&length](const std::vector<TrackSet::Piece>& pieces) {
            for (const TrackSet::Piece& piece : pieces)
                length += ToyLength(piece.type);
        };
        add(Toys().trackSet.Pieces(Side::Ahead));
        add(Toys().trackSet.Pieces(Side::Behind));
        if (Toys().trackSet.Pieces(Side::Ahead).empty() && Toys().trackSet.Pieces(Side::Behind).empty())
            add(SmallRing());
        return length / _speed;
    }

    void DriveLaps() {
        if (!_driving || !Car() || Time::Now() < _nextLap)
            return;
        _nextLap = Time::Now() + LapSeconds();
        Toys().portal.DriveThrough(*Car(), _speed);
    }

    void ReadCatalogue() {
        _cars.clear();
        for (const auto& [apn, car] : Nimbra::Catalogue().Cars)
            _cars.push_back({apn, Nimbra::Localise(car.ModelName)});
        _car = std::min(_car, _cars.empty() ? 0 : _cars.size() - 1);
    }

    TagKind Kind() const {
        return _tag < Copies ? TagKind::Copy : _tag == Copies ? TagKind::NoRecord : TagKind::Garbled;
    }

    std::optional<CarTag> Car() const {
        if (_cars.empty())
            return std::nullopt;
        const CarTag tag = CarTag::Of(_cars[_car].first, Kind() == TagKind::Copy ? _tag : 0);
        switch (Kind()) {
        case TagKind::NoRecord:
            return tag.WithoutRecord();
        case TagKind::Garbled:
            return tag.WithGarbledRecord();
        default:
            return tag;
        }
    }

    std::string CarName() const {
        if (_cars.empty())
            return "No cars";
        const std::string& model = _cars[_car].second;
        switch (Kind()) {
        case TagKind::NoRecord:
            return fmt::format("{} #1, no tag record", model);
        case TagKind::Garbled:
            return fmt::format("{} #1, garbled tag", model);
        default:
            return fmt::format("{} #{}", model, _tag + 1);
        }
    }

    /// The positions of the track that a piece can be swapped at, ahead outward, then behind outward.
    std::vector<std::pair<Side, size_t>> Positions() const {
        std::vector<std::pair<Side, size_t>> positions;
        for (const Side side : {Side::Ahead, Side::Behind}) {
            for (size_t i = 0; i < Toys().trackSet.Pieces(side).size(); ++i)
                positions.emplace_back(side, i);
        }
        return positions;
    }

    void Press(const std::string& name) {
        Portal& portal = Toys().portal;
        TrackSet& track = Toys().trackSet;
        const auto cycle = [](size_t& index, size_t count, int step) {
            index = count == 0 ? 0 : (index + count + step) % count;
        };
        if (name == "side")
            _left = !_left;
        else if (name == "power")
            portal.SetPowered(!portal.IsPowered());
        else if (name == "batteryDown" || name == "batteryUp")
            portal.SetBattery(Math::Clamp01(portal.BatteryLevel() + (name == "batteryUp" ? BatteryStep : -BatteryStep)),
                              portal.IsCharging());
        else if (name == "gateA" || name == "gateB")
            portal.SetGateBlocked(name == "gateA", !portal.IsGateBlocked(name == "gateA"));
        else if (name == "olderFirmware")
            portal.InstallOlderFirmware(std::string(ToyBench::OlderFirmware));
        else if (name == "charging")
            portal.SetBattery(portal.BatteryLevel(), !portal.IsCharging());
        else if (name == "carPrevious" || name == "carNext")
            cycle(_car, _cars.size(), name == "carNext" ? 1 : -1);
        else if (name == "copy")
            _tag = (_tag + 1) % TagChoices;
        else if (name == "clockWrap")
            portal.SetClock(std::numeric_limits<uint32_t>::max() - BeforeTheWrap + 1);
        else if (name == "putOn" && Car())
            portal.PutCarOn(*Car());
        else if (name == "takeOff")
            portal.TakeCarOff();
        else if (name == "slower" || name == "faster")
            _speed = std::clamp(_speed + (name == "faster" ? SpeedStep : -SpeedStep), SpeedStep, MaxSpeed);
        else if (name == "driveThrough" && Car())
            portal.DriveThrough(*Car(), _speed);
        else if (name == "laps") {
            _driving = !_driving;
            _nextLap = Time::Now();
        } else if (name == "tapPhone" && Car())
            Toys().nfc.Tap(*Car());
        else if (name == "phoneNfc")
            Toys().nfc.SetSwitchedOn(!Toys().nfc.IsSwitchedOn());
        else if (name == "booster")
            track.SetBoosterAttached(!track.BoosterAttached());
        else if (name == "pump")
            track.PumpBooster();
        else if (name == "piecePrevious" || name == "pieceNext")
            cycle(_piece, std::size(Pieces), name == "pieceNext" ? 1 : -1);
        else if (name == "flip")
            _reversed = !_reversed;
        else if (name == "addAhead" || name == "addBehind")
            track.AddPiece(name == "addAhead" ? Side::Ahead : Side::Behind, {Pieces[_piece].type, _reversed});
        else if (name == "removeAhead" || name == "removeBehind")
            track.RemoveLastPiece(name == "removeAhead" ? Side::Ahead : Side::Behind);
        else if (name == "finishLine")
            track.CrossFinishLine();
        else if (name == "positionPrevious" || name == "positionNext")
            cycle(_position, Positions().size(), name == "positionNext" ? 1 : -1);
        else if (name == "swap") {
            const std::vector<std::pair<Side, size_t>> positions = Positions();
            if (_position < positions.size())
                track.ReplacePiece(positions[_position].first, positions[_position].second,
                                   {Pieces[_piece].type, _reversed});
        } else if (const auto layout = std::ranges::find(Layouts, name, &std::pair<const char*, Layout>::first);
                   layout != std::end(Layouts))
            track.Lay(layout->second);
        Show();
    }

    void Show() const {
        const Portal& portal = Toys().portal;
        const TrackSet& track = Toys().trackSet;
        Publish("left", _left);
        Publish("powered", portal.IsPowered());
        Publish("battery", fmt::format("{:.0f}%", portal.BatteryLevel() * 100));
        Publish("charging", portal.IsCharging());
        Publish("carName", CarName());
        Publish("mode", portal.IsInFastMode() ? "Fast mode" : "Normal mode");
        Publish("clock", fmt::format("{} ms", portal.ClockMilliseconds()));
        Publish("gateA", portal.IsGateBlocked(true));
        Publish("gateB", portal.IsGateBlocked(false));
        Publish("firmware", portal.firmwareVersion);
        const std::optional<CarTag>& onPortal = portal.CarOnPortal();
        Publish("carOnPortal", onPortal && Car() && onPortal->uid == Car()->uid);
        Publish("speed", fmt::format("{:.1f} m/s", _speed));
        Publish("phoneNfc", Toys().nfc.IsSwitchedOn());
        Publish("booster", track.BoosterAttached());
        Publish("rpm", track.BoosterRpm());
        Publish("piece", fmt::format("{}{}", PieceName(Pieces[_piece]), _reversed ? ", turned round" : ""));
        Publish("reversed", _reversed);
        Publish("driving", _driving);
        Publish("lapTime", fmt::format("{:.1f} s a lap", LapSeconds()));
        Publish("piecesAhead", static_cast<int64_t>(track.Pieces(Side::Ahead).size()));
        Publish("piecesBehind", static_cast<int64_t>(track.Pieces(Side::Behind).size()));
        const std::vector<std::pair<Side, size_t>> positions = Positions();
        const size_t position = std::min(_position, positions.empty() ? 0 : positions.size() - 1);
        Publish("position", positions.empty() ? std::string("No pieces")
                                              : PositionName(positions[position].second, positions[position].first));
        Publish("canSwap", !positions.empty());
        // A car can cross the finish only where a finish line lies.
        const auto hasGate = [&](Side side) {
            const std::vector<TrackSet::Piece>& pieces = track.Pieces(side);
            return std::ranges::find(pieces, PieceType::FinishLine, &TrackSet::Piece::type) != pieces.end();
        };
        Publish("finishGate", hasGate(Side::Ahead) || hasGate(Side::Behind));
    }

    std::map<std::string, Ref<Button>> _buttons;
    std::vector<std::pair<int64_t, std::string>> _cars;
    size_t _car = 0;
    /// Which tag of the chosen car: a copy, or the first copy read without a record or garbled.
    int _tag = 0;
    size_t _position = 0;
    bool _pumpHeld = false;
    float _speed = 2;
    size_t _piece = 0;
    bool _reversed = false;
    bool _driving = false;
    double _nextLap = 0;
    double _nextPump = 0;
    bool _open = false;
    // The panel stands at the window's left edge instead of its right, to uncover what the right holds.
    bool _left = false;
};

} // namespace

REGISTER_COMPONENT(ToyBenchPanel);

ToyBench::ToyBench(Runtime& runtime) {
    // The hands work the toys, not the phone: a press on the panel is no tap on the game's screen.
    Global<DesktopPanels>().cover = [bench = Ref<ToyBench>(this)](Vec2 at) { return bench && bench->Covers(at); };
    runtime.FrameStarted.Add(this, [this] {
        if (Input::KeyDown(Key::F1))
            Toggle();
    });
    // As the frame leaves the screens: the panel goes in the frame in which a box comes up, and comes back in the one
    // in which the last has gone.
    runtime.Drawing.Add(this, [this] { FollowTheBoxes(); });
}

void ToyBench::FollowTheBoxes() {
    const Ref<Nimbra::NimbraUIScreenManager> screens = Nimbra::ApplicationBehaviour::ScreenManager();
    const std::optional<int> box = screens ? screens->BoxUp() : std::nullopt;
    if (box && box != _box && _open) {
        Slide(false);
        _asideForBox = true;
    } else if (!box && _asideForBox) {
        Slide(true);
        _asideForBox = false;
    }
    _box = box;
}

bool ToyBench::Covers(Vec2 at) const {
    const Ref<SceneObject> card = _panel ? _panel->FindChild("ToyBenchPanel") : nullptr;
    return card && card->ActiveInHierarchy() && card->GetRect().ScreenRect().Contains(at);
}

void ToyBench::Toggle() {
    _asideForBox = false;
    Slide(!_open);
}

void ToyBench::Slide(bool open) {
    if (!_panel) {
        _panel = Instantiate(Resources::Load<Template>("ui/bench/ToyBench"));
        _panel->KeepAcrossScenes();
    }
    _open = open;
    const Ref<ToyBenchPanel> panel = _panel->GetComponent<ToyBenchPanel>();
    panel->Publish("open", _open);
    panel->OnMessage("SetOpen", _open ? "true" : "false");
}

} // namespace Sandbox
