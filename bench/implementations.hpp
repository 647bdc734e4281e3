// Each implementation's file adds its cases; the peers' files are built only when
// the peer is found.
#ifndef TARNVELL_BENCH_IMPLEMENTATIONS_HPP
#define TARNVELL_BENCH_IMPLEMENTATIONS_HPP

namespace bench {

void add_tarnvell_products();
void add_c_interface_products();
void add_reference_products();
void add_openblas_products();
void add_eigen_products();
void add_tarnvell_inverse();
void add_openblas_inverse();
void add_eigen_inverse();
void add_tarnvell_cholesky();
void add_openblas_cholesky();
void add_tarnvell_lu();
void add_openblas_lu();
void add_eigen_lu();
void add_tarnvell_qr();
void add_openblas_qr();
void add_tarnvell_small();
void add_eigen_small();
void add_machine_limit();
void add_kernel_variants();
void add_gemm_parts();
// Adds to the run's context the configuration the library chose for this CPU
// ("tarnvell_configuration") and its settings ("tarnvell_settings"), and the
// settings of every configuration the kernel cases run
// ("tarnvell_settings/<configuration>").
void add_configuration_context();

// The implementation name of the machine's limit cases (operation "limit").
constexpr const char* machine_limit_name = "machine";

inline void register_implementations()
{
    add_tarnvell_products();
    add_c_interface_products();
    add_reference_products();
    add_tarnvell_inverse();
    add_tarnvell_cholesky();
    add_tarnvell_qr();
    add_tarnvell_small();
    add_tarnvell_lu();
#if defined(TARNVELL_BENCH_MACHINE_LIMIT)
    add_machine_limit();
#endif
    add_kernel_variants();
    add_gemm_parts();
#if defined(TARNVELL_BENCH_OPENBLAS)
    add_openblas_products();
#endif
#if defined(TARNVELL_BENCH_LAPACKE)
    add_openblas_inverse();
    add_openblas_cholesky();
    add_openblas_lu();
    add_openblas_qr();
#endif
#if defined(TARNVELL_BENCH_EIGEN)
    add_eigen_products();
    add_eigen_inverse();
    add_eigen_small();
    add_eigen_lu();
#endif
}

} // namespace bench

#endif
