/*
 * Rethrows the exception being handled to pick its text by type.
 */
#include "platform/HandlerError.h"

#include <exception>
#include <new>

namespace platform {

const char* EscapedErrorText() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "There is not enough memory to carry out this operation.";
    } catch (const std::exception& error) {
        // The text belongs to the exception and lasts only as long.
        return error.what();
    } catch (...) {
        return "An unknown error occurred.";
    }
}

}  // namespace platform
