#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// What covers a car that needs a wash, and one that is getting it.
struct CarDirt {
    MeshPtr coat;
    TexturePtr mud, foam;
};

const CarDirt& CarDirtOf(int id);

}  // namespace sudsway::content
