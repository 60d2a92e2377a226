#include "fieldplot/main/local_time.h"

#include <ctime>

namespace fieldplot {

// std::localtime is the one local-time call both the C library here and the
// Windows runtime offer; the tools use it on their GUI thread only.
LocalDateTime CurrentLocalTime() {
    std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    if (t == nullptr) {
        return {};
    }
    return {t->tm_year + 1900, t->tm_mon + 1, t->tm_mday, t->tm_hour, t->tm_min, t->tm_sec};
}

}  // namespace fieldplot
