// Raising an internal failure; reporting it is the business of the thread's top.
#include "base/failure.h"

#include <utility>

namespace quillmar {

void internal_failure(std::string message, std::source_location where) {
  throw InternalFailure{std::move(message), where};
}

}  // namespace quillmar
