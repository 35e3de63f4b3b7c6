#include "SkerrowIcon.h"

#include <QString>

namespace {

// The sizes rendered from the SVG while building; resources/CMakeLists.txt
// lists the same ones.
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

QIcon skerrowIcon()
{
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/skerrow-%1.png").arg(size), QSize{size, size});
    return icon;
}
