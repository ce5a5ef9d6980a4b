/*
 * Holds fixed name tables and lends them out as spans, so callers copy nothing.
 */
#include "tools/torvsample/sample_names.h"

namespace torv::sample {
namespace {

// 32 different surnames, alphabetical only in runs: the order starts again at Armitage after
// Yates, so a search that needs sorted input would fail.
constexpr std::string_view kSurnames[] = {
    "Ashworth", "Bramley", "Calder",    "Dunmore",  "Ellery",   "Fairbank", "Garside",  "Holroyd",
    "Ingham",   "Jessop",  "Kershaw",   "Lockwood", "Marsden",  "Naylor",   "Oldroyd",  "Pickles",
    "Quarmby",  "Ramsden", "Sutcliffe", "Thwaite",  "Uttley",   "Varley",   "Whiteley", "Yates",
    "Armitage", "Brook",   "Crowther",  "Denby",    "Earnshaw", "Firth",    "Gledhill", "Haigh"};

constexpr std::string_view kMaleGivenNames[] = {
    "John",      "William", "Thomas",   "James",  "George", "Joseph", "Samuel",
    "Henry",     "Edward",  "Charles",  "Robert", "Arthur", "Walter", "Albert",
    "Frederick", "Richard", "Benjamin", "Isaac",  "Jonas",  "Abraham"};

constexpr std::string_view kFemaleGivenNames[] = {
    "Mary",     "Sarah",   "Elizabeth", "Ann",    "Hannah", "Martha", "Jane",
    "Margaret", "Alice",   "Emma",      "Ellen",  "Grace",  "Esther", "Betty",
    "Susannah", "Harriet", "Lydia",     "Rachel", "Agnes",  "Edith"};

}  // namespace

// The span carries the array's length, so adding a name changes size() by itself. The array and
// its literals have static storage, so the views stay valid.
std::span<const std::string_view> Surnames() { return kSurnames; }
std::span<const std::string_view> MaleGivenNames() { return kMaleGivenNames; }
std::span<const std::string_view> FemaleGivenNames() { return kFemaleGivenNames; }

}  // namespace torv::sample
