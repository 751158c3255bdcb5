#pragma once
// The soil and water limits, shared by the checks on leaving a box and by Save and Update.
// Every range includes both ends.
namespace farmdb::soil_water {

struct Range {
  double lo;
  double hi;
  bool Holds(double value) const { return value >= lo && value <= hi; }
};

inline constexpr Range kPh{6, 10};
inline constexpr Range kEc{0.3, 5};
inline constexpr Range kEciw{0.1, 3.5};
inline constexpr Range kFc{5, 50};
inline constexpr Range kPwp{2, 40};
inline constexpr Range kSp{10, 80};
inline constexpr Range kSbd{0.5, 2.5};

// The nine soil textures, in the order the list offers them.
inline constexpr const char* kTextures[] = {
    "طينية",       "طميية طينية",       "رملية",       "رملية طينية طميية", "طميية رملية",
    "طينية سلتية", "طميية طينية سلتية", "طميية سلتية", "رملية طينية",
};

}  // namespace farmdb::soil_water
