#include "devicelink/scan/scanned_car_data.h"
#include "sandbox/game_server/call.h"
#include "sandbox/toys/car_tag.h"

namespace Sandbox {
namespace {

/// A genuine tag of a known model, as the game read it.
ScannedCarData ReadTag(const std::string& uri, const std::string& sig) {
    const std::optional<Bytes> record = Platform::FromBase64(uri);
    const std::optional<Bytes> signature = Platform::FromBase64(sig);
    Require(record && signature && CarTag::IsGenuine(*record, *signature), "The car's tag is not genuine");
    std::optional<ScannedCarData> tag;
    try {
        tag.emplace(uri, sig);
    } catch (const std::invalid_argument&) {
    }
    Require(tag && tag->Apn >= 0 && !tag->Uid.empty(), "The car's tag names no car");
    return *tag;
}

/// The player's car with this tag: one scanned before, under the id that its tag gives, or a toy that the player had
/// before it was ever scanned, such as those that come with the game, under the UID of its tag.
ServerCar* FindToy(PlayerState& player, const ScannedCarData& tag) {
    if (ServerCar* car = player.FindCar(tag.GetInstanceId()))
        return car;
    const auto sameTag = std::ranges::find_if(player.scannedCars, [&](const ServerCar& car) {
        return car.apn == tag.Apn && ToUpper(car.uid) == ToUpper(tag.Uid);
    });
    return sameTag == player.scannedCars.end() ? nullptr : &*sameTag;
}

/// The same tag is the same car, kept under the same id in every scan.
void ScanCar(Call& call) {
    const ScannedCarData tag = ReadTag(call.Get<std::string>("uri"), call.Get<std::string>("sig"));
    Require(call.catalogue.Cars.Find(tag.Apn), "This car is not known yet");

    ServerCar* car = FindToy(call.player, tag);
    if (!car) {
        car = &call.player.AddCar(call.catalogue, tag.Apn, call.now, tag.Uid);
        car->id = tag.GetInstanceId();
    }
    if (std::ranges::find(call.player.scannedApns, tag.Apn) == call.player.scannedApns.end()) {
        call.player.scannedApns.push_back(tag.Apn);
        call.player.stats[PlayerStats::PlayerUniqueCarScans] += 1;
    }
    OrderedMap<CarStats, float> stats = car->stats.ToDictionary();
    car->stats.Set(EnumName(CarStats::TimesScannedP), stats[CarStats::TimesScannedP] + 1);
    // The game takes the first car of the reply as the one scanned, also when nothing about it changed.
    call.reply.sessionCarsUpdate.cars.insert(call.reply.sessionCarsUpdate.cars.begin(), *car);
}
REGISTER_CALL(CarScan, ScanCar);

} // namespace
} // namespace Sandbox
