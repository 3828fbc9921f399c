// The images of the title screen in the image-buffer layout: the logo, a globe above a label
// box (71x80), and the two shields beside the credits (39x37 and 37x33).
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> logo_image();
std::vector<std::uint8_t> left_shield_image();
std::vector<std::uint8_t> right_shield_image();
