# Writes OUT, the C++ table of the car models Assetto Corsa Competizione writes
# as `carModel` numbers, from LIST (data/acc-car-models.tsv: number, name, class
# separated by tabs; lines starting with "#" and the heading line skipped).
#
#   cmake -DLIST=data/acc-car-models.tsv -DOUT=acc_car_models.cpp -P make_acc_car_models.cmake
file(STRINGS "${LIST}" lines ENCODING UTF-8)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^carModel\t")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(count LESS 3)
    continue()
  endif()
  list(GET fields 0 number)
  list(GET fields 1 name)
  list(GET fields 2 class)
  if(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${LIST}: bad number: ${number}")
  endif()
  string(REPLACE "\\" "\\\\" name "${name}")
  string(REPLACE "\"" "\\\"" name "${name}")
  string(STRIP "${class}" class)
  # Zeros in front sort the rows by number.
  string(LENGTH "${number}" digits)
  math(EXPR padding "10 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  list(APPEND rows "${zeros}${number}|    {${number}, \"${name}\", \"${class}\"},")
endforeach()
list(SORT rows)
set(table "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^[0-9]+\\|" "" row "${row}")
  string(APPEND table "${row}\n")
endforeach()

file(WRITE "${OUT}.tmp" "// Generated at build time by make_acc_car_models.cmake from data/acc-car-models.tsv,
// the list of car models that Assetto Corsa Competizione publishes. A new car is
// a new line in the list.
#include \"formats/server_json/acc_car_models.h\"

#include <algorithm>
#include <iterator>

namespace pitboard {
namespace {

// By number.
constexpr AccCarModel MODELS[] = {
${table}};

}  // namespace

const AccCarModel* FindAccCarModel(int64_t number) {
  const auto found = std::lower_bound(
      std::begin(MODELS), std::end(MODELS), number,
      [](const AccCarModel& model, int64_t wanted) { return model.number < wanted; });
  return found != std::end(MODELS) && found->number == number ? &*found : nullptr;
}

}  // namespace pitboard
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
