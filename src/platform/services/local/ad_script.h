#pragma once

namespace sudsway::platform {

/// How the local ads behave when nobody sits at the screen. It may be changed at any time.
struct AdScript {
    enum class Behaviour {
        Fill,  ///< An ad is watched to its end.
        None,  ///< There are no ads.
        Skip,  ///< An ad is skipped after a moment.
        Fail,  ///< An ad loads and then fails to display.
    };

    Behaviour behaviour = Behaviour::Fill;
};

}  // namespace sudsway::platform
