#pragma once

#include "platform/scene/node.h"
#include "platform/services/web_view.h"

namespace sudsway::content {

/// Stands in for a browser: a card, above every dialog, that tells the player the page's address.
class WebViewCard final : public IWebView {
public:
    void Open(WebPage page) override;
    void Close() override;

private:
    void Build(Node& root, const WebPage& page);

    Ref<Node> card_;
    std::function<void()> onClosed_;
};

}  // namespace sudsway::content
