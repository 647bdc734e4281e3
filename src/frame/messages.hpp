// Every failure message of the library, stored once.
#ifndef TARNVELL_SRC_FRAME_MESSAGES_HPP
#define TARNVELL_SRC_FRAME_MESSAGES_HPP

namespace tarnvell {
namespace messages {

extern const char vector_sum_sizes[];
extern const char vector_difference_sizes[];
extern const char matrix_shapes[];
extern const char matrix_vector_sizes[];
extern const char matrix_matrix_sizes[];
extern const char rectangle_inversion[];
extern const char zero_pivot[];

} // namespace messages
} // namespace tarnvell

#endif
