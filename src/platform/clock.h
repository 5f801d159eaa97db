#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace q::platform {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int millisecond = 0;

    std::string timeText() const;  // "hh:mm:ss"
    std::string dateText() const;  // "DD.MM.YY"
    int dayOfWeek() const;         // 1 = Sunday .. 7 = Saturday
    int dayOfYear() const;         // 1..366
};

// "YYYY-MM-DD hh:mm:ss"; nothing when the text is not of that form.
std::optional<DateTime> parseDateTime(const std::string& text);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// Local time, or the moment QUANDREL_NOW names when that is set.
class SystemClock : public Clock {
  public:
    DateTime now() const override;
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime at) : at_(at) {}
    DateTime now() const override { return at_; }
    void set(DateTime at) { at_ = at; }
    // Moves the clock on, carrying into seconds, minutes, hours, days, months and years.
    void advance(std::chrono::milliseconds by);

  private:
    DateTime at_;
};

}  // namespace q::platform
