// The local date and time, as the SIMA header records the moment of a save.
#pragma once

namespace fieldplot {

struct LocalDateTime {
    int year = 2000;
    int month = 1;  // 1 … 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

[[nodiscard]] LocalDateTime CurrentLocalTime();

}  // namespace fieldplot
