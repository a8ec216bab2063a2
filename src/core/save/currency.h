#pragma once

#include <string_view>

#include "meta/rewards/reward_type.h"
#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace sudsway::core {

/// A saved balance. It has no lower bound: whoever spends checks first.
class ICurrency {
public:
    /// Raised after every change, when the new balance is stored.
    Event<> OnChanged;

    virtual ~ICurrency() = default;

    virtual void Add(float amount) = 0;
    virtual void Spend(float amount) = 0;
    virtual void Set(float amount) = 0;
    virtual float Value() const = 0;
    /// The key of the balance.
    virtual std::string_view Id() const = 0;
    virtual Sprite GetIcon() const = 0;
};

/// A balance that is one float in the store.
class StoredCurrency : public ICurrency {
public:
    void Add(float amount) override { Set(Value() + amount); }
    void Spend(float amount) override { Set(Value() - amount); }
    void Set(float amount) override;
    float Value() const override;
    std::string_view Id() const override { return id_; }
    Sprite GetIcon() const override;

protected:
    StoredCurrency(std::string_view id, meta::RewardType type, float initial = 0)
        : id_(id), type_(type), initial_(initial) {}

private:
    std::string_view id_;
    meta::RewardType type_;
    float initial_;
};

class MoneyCurrency final : public StoredCurrency {
public:
    static constexpr std::string_view IdTotalMoney = "TotalMoney";

    MoneyCurrency() : StoredCurrency("Money", meta::RewardType::Money, 20) {}

    void Add(float amount) override;
};

/// Each ticket stands in for one rewarded video.
class SkipTicketCurrency final : public StoredCurrency {
public:
    SkipTicketCurrency() : StoredCurrency("SkipTickets", meta::RewardType::Ticket) {}

    void Add(float amount) override;
    void Spend(float amount) override;
    float Value() const override;
};

/// The battle pass's experience.
class ChestCurrency final : public StoredCurrency {
public:
    ChestCurrency() : StoredCurrency("Chests", meta::RewardType::Chest) {}
};

/// The leaderboard's score.
class CleanPointCurrency final : public StoredCurrency {
public:
    CleanPointCurrency() : StoredCurrency("CleanPoints", meta::RewardType::CleanPoint) {}
};

}  // namespace sudsway::core
