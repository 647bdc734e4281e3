/*
 * Turns the library's status codes into Python exceptions. Both raise_status overloads take the
 * library's message and end in raise_message, which picks the exception type; the one given a
 * stack shape first adds which matrix failed. add_linalg_error must have run before a status that
 * maps to LinAlgError is raised, as it sets the class they share.
 */
#include "status.hpp"

#include <string>

namespace tarnvell_python {

namespace {

PyObject* linalg_error; // tarnvell.LinAlgError

// These statuses concern a single matrix of a stack, so only they get a stack index in the
// message. Not being square is left out, since the matrices of a stack share one shape.
bool fails_one_matrix(tarnvell_status status)
{
    return status == TARNVELL_SINGULAR || status == TARNVELL_NOT_POSITIVE_DEFINITE ||
           status == TARNVELL_RANK_DEFICIENT;
}

[[noreturn]] void raise_message(tarnvell_status status, const std::string& message)
{
    PyObject* type = PyExc_RuntimeError;
    if (fails_one_matrix(status) || status == TARNVELL_NOT_SQUARE)
        type = linalg_error;
    else if (status == TARNVELL_OUT_OF_MEMORY)
        type = PyExc_MemoryError;
    PyErr_SetString(type, message.c_str());
    // error_already_set takes over the Python error set just above, so that one must be set first.
    throw py::error_already_set();
}

} // namespace

void add_linalg_error(py::module_& m)
{
    const py::exception<void> error(m, "LinAlgError",
                                    py::module_::import("numpy.linalg").attr("LinAlgError"));
    error.attr("__module__") = "tarnvell";
    error.doc() = "A matrix that tarnvell cannot invert, factor or solve with: singular (\"Division the line "
                  "by zero\"), not square (\"The inversion of the rectangle matrix\"), not positive "
                  "definite (\"not positive definite\") or of dependent columns (\"rank deficient\"). A "
                  "numpy.linalg.LinAlgError.";
    // Borrowed: the module's attribute keeps the class for as long as the interpreter
    // runs, and no reference is left to release after it has gone.
    linalg_error = error.ptr();
}

void raise_status(tarnvell_status status) { raise_message(status, tarnvell_status_message(status)); }

void raise_status(tarnvell_status status, const std::vector<py::ssize_t>& shape, py::ssize_t failed)
{
    std::string message = tarnvell_status_message(status);
    if (fails_one_matrix(status) && !shape.empty()) {
        // The C-order place as an index, the last dimension fastest.
        std::vector<py::ssize_t> index(shape.size());
        for (std::size_t d = shape.size(); d-- > 0;) {
            // For shape (2, 3) and failed = 4, the last index is 4 % 3 = 1, and 4 / 3 = 1 leaves 1
            // for the first: (1, 1).
            index[d] = failed % shape[d];
            failed /= shape[d];
        }
        message += " (the matrix at stack index (";
        for (std::size_t d = 0; d < index.size(); ++d)
            message += (d > 0 ? ", " : "") + std::to_string(index[d]);
        // A single index is written as Python writes a one-element tuple, such as (4,).
        message += index.size() == 1 ? ",))" : "))";
    }
    raise_message(status, message);
}

} // namespace tarnvell_python
