/*
 * Takes a purchase from request to signed receipt: Purchase gets an answer from a queue or from
 * the sheet, Complete decides on it, Sign makes the receipt and Save writes the state. Product
 * queries, purchases and consumption succeed only after Init has found the app's key to match. Two
 * lists carry the state: _held is what is owned and not consumed, while _reported is the copy of
 * it that the latest product query took and that the game reads. Consume removes a purchase from
 * both.
 */
#include "sandbox/billing/billing.h"

#include "engine/runtime.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/files.h"
#include "platform/json.h"
#include "sandbox/phone/phone.h"

namespace Sandbox {
namespace {

using Platform::BillingPurchase;
using Platform::Json;

constexpr const char* StateFile = "billing.json";

/// The price list of the store's console: the same ladder for soft and hard currency packs, and the bundles.
const std::map<std::string, int> ConsolePrices = {
    {"qelvo.sc_tier_1", 99},   {"qelvo.sc_tier_2", 249},  {"qelvo.sc_tier_3", 499},  {"qelvo.sc_tier_4", 999},
    {"qelvo.sc_tier_5", 2499}, {"qelvo.sc_tier_6", 4999}, {"qelvo.hc_tier_1", 99},   {"qelvo.hc_tier_2", 249},
    {"qelvo.hc_tier_3", 499},  {"qelvo.hc_tier_4", 999},  {"qelvo.hc_tier_5", 2499}, {"qelvo.hc_tier_6", 4999},
    {"qelvo.bp_spring", 1999},
};

/// The titles that the store's console gives the same products, which its sheet shows.
const std::map<std::string, std::string> ConsoleTitles = {
    {"qelvo.sc_tier_1", "Coin pouch"},       {"qelvo.sc_tier_2", "Coin bag"},   {"qelvo.sc_tier_3", "Coin stack"},
    {"qelvo.sc_tier_4", "Coin chest"},       {"qelvo.sc_tier_5", "Coin crate"}, {"qelvo.sc_tier_6", "Coin vault"},
    {"qelvo.hc_tier_1", "Gem pouch"},        {"qelvo.hc_tier_2", "Gem bag"},    {"qelvo.hc_tier_3", "Gem stack"},
    {"qelvo.hc_tier_4", "Gem chest"},        {"qelvo.hc_tier_5", "Gem crate"},  {"qelvo.hc_tier_6", "Gem vault"},
    {"qelvo.bp_spring", "Fresh Air Bundle"},
};

// The receipt is kept as the exact text that was signed, since its signature would not verify
// against JSON written anew.
struct StoredPurchase {
    void Members(auto& visit) {
        visit("productId", productId);
        visit("originalJson", originalJson);
        visit("signature", signature);
    }

    std::string productId;
    std::string originalJson;
    std::string signature;
};

// The order count is stored beside the purchases so that numbering goes on after a restart, even
// when all of them have been consumed.
struct StoredState {
    void Members(auto& visit) {
        visit("orders", orders);
        visit("held", held);
    }

    int orders = 0;
    std::vector<StoredPurchase> held;
};

/// The store's own sheet, over the game, on which the player confirms a purchase.
class PurchaseSheet : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("product", _product);
        fields.Required("price", _price);
        fields.Required("buy", _buy);
        fields.Required("cancel", _cancel);
    }

    void Show(const std::string& product, const std::string& price, std::function<void(bool)> answer) {
        _product->SetText(product);
        _price->SetText(price);
        // Each handler holds its own copy of the answer, as the parameter is gone by the time the
        // player presses a button.
        _buy->OnClick.Add(this, [this, answer] { Close(answer, true); });
        _cancel->OnClick.Add(this, [this, answer] { Close(answer, false); });
    }

private:
    void Close(const std::function<void(bool)>& answer, bool bought) {
        // The sheet is switched off before the answer runs, so an answer that opens another sheet
        // finds this one inactive.
        GetObject().SetActive(false);
        Destroy(Ref<SceneObject>(GetObject()));
        answer(bought);
    }

    Ref<Text> _product;
    Ref<Text> _price;
    Ref<Button> _buy;
    Ref<Button> _cancel;
};

REGISTER_COMPONENT(PurchaseSheet);

} // namespace

SigningKey BillingKey(const std::filesystem::path& stateFolder) {
    return SigningKey::FromSeed(KeptSecret(stateFolder / "receipt.key"));
}

Billing::Billing(const std::filesystem::path& stateFolder, std::string packageName)
    : pricesInCents(ConsolePrices),
      _file(stateFolder / StateFile),
      _packageName(std::move(packageName)),
      _key(BillingKey(stateFolder)) {
    // Load reads _file, so it has to come after the initialisers.
    Load();
}

// Init compares this text exactly, so the app must carry the same base64 of the DER form, without
// added spaces or line breaks.
std::string Billing::PublicKey() const {
    return Platform::ToBase64(_key.PublicDer());
}

void Billing::Init(const std::string& publicKey) {
    Service<Runtime>().Post(*this, [this, publicKey] {
        // Assigned on either outcome, so an Init with a wrong key also ends an earlier binding.
        _bound = supported && publicKey == PublicKey();
        if (_bound)
            billingSupportedEvent();
        else
            billingNotSupportedEvent(supported ? "The app's key is not the one of its store listing"
                                               : "Billing unavailable");
    });
}

void Billing::RequestProductData(const std::vector<std::string>& productIds,
                                 std::function<void(std::optional<std::vector<Platform::BillingProduct>>)> answer) {
    Service<Runtime>().Post(*this, [this, productIds, answer] {
        if (!_bound || productQueriesFail) {
            queryInventoryFailedEvent("The store could not be reached");
            answer(std::nullopt);
            return;
        }
        // The copy is taken before the event and the answer, so a listener that asks for the held
        // purchases already sees this query's list.
        _reported = _held;
        std::vector<Platform::BillingProduct> products;
        for (const std::string& id : productIds) {
            // An id without a price is left out without an error, so the answer can be shorter
            // than the request.
            if (const auto price = pricesInCents.find(id); price != pricesInCents.end())
                products.push_back({id, FormatPrice(price->second), currencyCode});
        }
        queryInventorySucceededEvent(_reported, products);
        answer(products);
    });
}

void Billing::Purchase(const std::string& productId, std::function<void(bool, const std::string&)> completion) {
    ++purchaseSheetsShown;
    if (!answers.empty()) {
        // The answer leaves the queue now and not in the posted work, so two purchases made in a
        // row take two successive answers.
        const enum Answer answer = answers.front();
        answers.pop_front();
        Service<Runtime>().Post(*this,
                                [this, answer, productId, completion] { Complete(answer, productId, completion); });
        return;
    }
    // Nothing is refused yet: an unpriced product still gets a sheet, with an empty price, and
    // Complete turns it down after the player has answered.
    const auto price = pricesInCents.find(productId);
    const auto title = ConsoleTitles.find(productId);
    const Ref<SceneObject> panel = ShowPhonePanel("PhonePurchase");
    panel->GetComponent<PurchaseSheet>()->Show(
        title == ConsoleTitles.end() ? productId : title->second,
        price == pricesInCents.end() ? "" : FormatPrice(price->second), [this, productId, completion](bool bought) {
            Complete(bought ? Answer::Buy : Answer::Cancel, productId, completion);
        });
}

std::string Billing::FormatPrice(int cents) const {
    // The cents are padded to two digits: with "$" as the symbol, 2499 gives "$24.99" and 1905
    // gives "$19.05".
    return fmt::format("{}{}.{:02}", currencySymbol, cents / 100, cents % 100);
}

// The store's own grounds for refusal come before the player's answer, so cancelling the purchase
// of an owned product reports "Item already owned" and not a cancellation. Each outcome raises its
// event first and then calls the completion.
void Billing::Complete(enum Answer answer, const std::string& productId,
                       const std::function<void(bool, const std::string&)>& completion) {
    const auto fail = [&](const std::string& error, int code) {
        purchaseFailedEvent(error, code);
        completion(false, error);
    };
    if (!_bound)
        return fail("Billing unavailable", ServiceUnavailable);
    if (!pricesInCents.contains(productId))
        return fail("Item unavailable", Error);
    if (std::ranges::find(_held, productId, &BillingPurchase::productId) != _held.end())
        return fail("Item already owned", ItemAlreadyOwned);
    if (answer == Answer::Cancel)
        return fail("User canceled", UserCancelled);
    if (answer == Answer::Fail)
        return fail("Error", Error);

    const BillingPurchase purchase = Sign(productId);
    // The purchase is held and saved before anyone hears of it, so a game that stops while
    // handling the event can still find it after a restart. _reported stays as it is until the
    // next product query.
    _held.push_back(purchase);
    Save();
    purchaseSucceededEvent(purchase);
    completion(true, "");
}

BillingPurchase Billing::Sign(const std::string& productId) {
    // Raised before use, so a stored count of 6 makes the next id start with "GPA.0007-". Complete
    // saves the new count together with the purchase.
    ++_orders;
    const Json record = {{"orderId", fmt::format("GPA.{:04}-{}", _orders, Random::NewGuid())},
                         {"packageName", _packageName},
                         {"productId", productId},
                         {"purchaseTime", ToUnixMilliseconds(Time::UtcNow())},
                         {"purchaseState", 0},
                         {"purchaseToken", Random::NewGuid()}};
    const std::string json = Platform::WriteJson(record);
    return {productId, json, Platform::ToBase64(_key.Sign(json))};
}

void Billing::Consume(const std::string& productId) {
    Service<Runtime>().Post(*this, [this, productId] {
        // Looked up when the posted work runs, because the list may have changed since the call.
        const auto held = std::ranges::find(_held, productId, &BillingPurchase::productId);
        if (!_bound || consumesFail || held == _held.end()) {
            consumePurchaseFailedEvent(held == _held.end() ? "Item not owned" : "The store could not be reached");
            return;
        }
        // Copied because the erase destroys the element, which the lines below still need.
        const BillingPurchase consumed = *held;
        _held.erase(held);
        // Matched by receipt text, which holds a random token and so names one purchase, whereas a
        // product id comes back with every repeat purchase.
        std::erase_if(_reported, [&](const BillingPurchase& p) { return p.originalJson == consumed.originalJson; });
        Save();
        consumePurchaseSucceededEvent(consumed);
    });
}

void Billing::Load() {
    StoredState state;
    // A missing file quietly leaves the default state. A damaged one is logged and gives the
    // default state too, and the next Save writes over it.
    if (const auto text = Platform::Files::ReadText(_file)) {
        const auto read = Platform::FromJson<StoredState>(Platform::ParseJson(*text).value_or(Json()));
        if (!read)
            Log::Error("{} is damaged; the store starts without the purchases that it kept there", _file.string());
        state = read.value_or(StoredState());
    }
    _orders = state.orders;
    for (const StoredPurchase& purchase : state.held)
        _held.push_back({purchase.productId, purchase.originalJson, purchase.signature, 0});
}

// Writes the whole state each time, so after a failed write, which is only logged, the next
// successful one makes up for it.
void Billing::Save() const {
    StoredState state{_orders, {}};
    for (const BillingPurchase& purchase : _held)
        state.held.push_back({purchase.productId, purchase.originalJson, purchase.signature});
    if (!Platform::Files::Write(_file, Platform::WriteJson(Platform::ToJson(state)),
                                Platform::Files::Access::OwnerOnly))
        Log::Error("The store could not keep its purchases in {}", _file.string());
}

} // namespace Sandbox
