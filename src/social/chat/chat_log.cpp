/*
 * Empties the token members of a URL's query and keeps the rest: `x?a=1&token=abc&b=2` becomes
 * `x?a=1&token=&b=2`.
 */
#include "social/chat/chat_log.h"

#include "platform/text/strings.h"

namespace sudsway::social::chat {

std::string WithoutToken(std::string_view url) {
    constexpr std::string_view kTokenMember = "token=";
    const std::size_t mark = url.find('?');
    if (mark == std::string_view::npos) return std::string(url);

    std::vector<std::string> members = Split(url.substr(mark + 1), '&');
    for (std::string& member : members) {
        // Cuts after the equals sign, so the log still shows that a token was present.
        if (member.starts_with(kTokenMember)) member.resize(kTokenMember.size());
    }
    return std::string(url.substr(0, mark + 1)) + Join(members, "&");
}

}  // namespace sudsway::social::chat
