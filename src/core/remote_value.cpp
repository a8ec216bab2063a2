/*
 * Asks RemoteConfig anew at every call and falls back on the built-in default. RemoteOrder reads
 * its text through RemoteText and parses the list itself.
 */
#include "core/remote_value.h"

#include <numeric>

#include "core/save/save_load_system.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/remote_config.h"

namespace sudsway::core {

using sdk::RemoteConfig;

bool RemoteBool::operator()() const {
    return RemoteConfig::GetInstance().GetBool(key, fallback);
}

int RemoteInt::operator()() const {
    const int value = RemoteConfig::GetInstance().GetInt(key, fallback);
    // A value out of bounds is replaced and not clamped: with a least of 1 and a fallback of 15, a
    // remote 0 gives 15.
    return value < least || value > most ? fallback : value;
}

float RemoteFloat::operator()() const {
    return RemoteConfig::GetInstance().GetFloat(key, fallback);
}

std::string RemoteText::operator()() const {
    return std::string(RemoteConfig::GetInstance().Get(key));
}

std::vector<int> RemoteOrder::operator()() const {
    const std::string text = RemoteText{key}();
    if (text.empty()) return BuiltIn();
    std::vector<int> order;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> index = TryParseInt(piece);
        if (!index) {
            LogUnreadable(key, "it is not a list of whole numbers");
            // One bad piece discards the whole list, so 2,x,1 gives the built-in order and not
            // 2,1.
            return BuiltIn();
        }
        order.push_back(*index);
    }
    return order;
}

std::vector<int> RemoteOrder::BuiltIn() const {
    std::vector<int> order(builtInLength);
    // A length of 4 gives 0, 1, 2, 3.
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace sudsway::core
