#pragma once

#include "game.h"
#include "platform/billing.h"
#include "sandbox/signing.h"

#include <deque>
#include <filesystem>

namespace Sandbox {
using namespace Engine;

/// The key with which the stand-in store signs its purchases and the game server checks them. It is made at random for
/// the state folder and kept there, so that a purchase kept across a restart still verifies and nobody else can sign.
SigningKey BillingKey(const std::filesystem::path& stateFolder);

/// The phone store's billing, on this machine: it prices products, asks the player on its own sheet, signs receipts
/// and keeps the purchases that the game has not consumed in the state folder. No money is ever charged. A service
/// under its own type too, so that a test can set its switches.
class Billing final : public Object, public Platform::Billing {
public:
    /// How the player answers the purchase sheet.
    enum class Answer { Buy, Cancel, Fail };

    Billing(const std::filesystem::path& stateFolder, std::string packageName);

    void Init(const std::string& publicKey) override;
    void Unbind() override { _bound = false; }
    void RequestProductData(const std::vector<std::string>& productIds,
                            std::function<void(std::optional<std::vector<Platform::BillingProduct>>)> answer) override;
    std::vector<Platform::BillingPurchase> HeldPurchases() const override { return _reported; }
    void Purchase(const std::string& productId, std::function<void(bool, const std::string&)> completion) override;
    void Consume(const std::string& productId) override;

    /// The base64 text that the game must be built with.
    std::string PublicKey() const;
    /// Every purchase not consumed yet, also those that the game has not been told of.
    const std::vector<Platform::BillingPurchase>& Held() const { return _held; }

    /// Product id to price in cents. A product without one is not for sale.
    std::map<std::string, int> pricesInCents;
    std::string currencyCode = "USD";
    std::string currencySymbol = "$";
    bool supported = true;
    bool productQueriesFail = false;
    bool consumesFail = false;
    /// For the coming purchases; when they run out, the sheet waits for the player.
    std::deque<Answer> answers;
    int purchaseSheetsShown = 0;

private:
    void Complete(Answer answer, const std::string& productId,
                  const std::function<void(bool, const std::string&)>& completion);
    std::string FormatPrice(int cents) const;
    Platform::BillingPurchase Sign(const std::string& productId);
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::string _packageName;
    SigningKey _key;
    bool _bound = false;
    int _orders = 0;
    std::vector<Platform::BillingPurchase> _held;
    /// The held purchases as of the latest product query.
    std::vector<Platform::BillingPurchase> _reported;
};

} // namespace Sandbox
