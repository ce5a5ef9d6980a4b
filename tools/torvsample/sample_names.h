// Name tables for the sample databases.
#pragma once

#include <span>
#include <string_view>

namespace torv::sample {

std::span<const std::string_view> Surnames();
std::span<const std::string_view> MaleGivenNames();
std::span<const std::string_view> FemaleGivenNames();

}  // namespace torv::sample
