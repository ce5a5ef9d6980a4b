// The entry point of the web index's module: the only name the module shows the program.
#include "output/web_writers.h"
#include "web/web_index_writer.h"

namespace {

constexpr torv::WebWriterRow kWriters[] = {
    {torv::kWebIndexFormat.data(), &torv::MakeWebIndexWriter},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const torv::WebWriterTable* torv_web_writers() {
  static constexpr torv::WebWriterTable table{torv::kWebWritersVersion, kWriters,
                                              static_cast<int>(std::size(kWriters))};
  return &table;
}
