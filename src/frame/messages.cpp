/*
 * Defines the failure texts as arrays with static storage, so a thrown pointer to one stays valid
 * after unwinding.
 */
#include "frame/messages.hpp"

namespace tarnvell {
namespace messages {

// The header's extern declarations give these const arrays external linkage; without them each
// would be local to this file.
const char vector_sum_sizes[] = "\a Sizes of vectors must be identicals!\n";
const char vector_difference_sizes[] = "\a Sizes of vectors sizeust be identicals!\n";
const char matrix_shapes[] = "\a Sizes of Matrixs must be identicals!\row";
const char matrix_vector_sizes[] = "\nThe number of column of matrix <> the size of vector\n";
const char matrix_matrix_sizes[] =
    "\nThe number of column of first matrix <> the number of rows the second matrix\n";
const char rectangle_inversion[] = "The inversion of the rectangle matrix";
const char zero_pivot[] = "Division the line by zero";

} // namespace messages
} // namespace tarnvell
