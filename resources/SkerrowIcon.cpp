#include "resources/SkerrowIcon.h"

#include <QString>

namespace {

// The sizes embedded for the window; resources/CMakeLists.txt lists the same.
constexpr int iconSizes[] = {16, 32, 48, 64};

} // namespace

QIcon skerrowIcon()
{
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/skerrow-%1.png").arg(size), QSize{size, size});
    return icon;
}
