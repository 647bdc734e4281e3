// tarnvell-invert: inverts the square matrix in the named file (or standard input)
// and checks the inverse: A x A^-1 must be the identity up to rounding.
// The input is n, then the n x n elements row by row, separated by white space.
//
// Exit status: 0 inverted and checked; 1 the library refused the matrix (its
// message is shown) or the check failed; 2 the input could not be read.
#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>

// The largest |p(i, j) - identity(i, j)| of a square matrix p.
double distance_from_identity(const Matrix& p)
{
    double largest = 0.0;
    for (int i = 0; i < p.rows(); ++i)
        for (int j = 0; j < p.cols(); ++j)
            largest = std::fmax(largest, std::fabs(p(i, j) - (i == j ? 1.0 : 0.0)));
    return largest;
}

int main(int argc, char** argv)
{
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tarnvell-invert: cannot open '" << argv[1] << "'\n";
            return 2;
        }
    }
    std::istream& in = argc == 2 ? file : std::cin;
    int n = 0;
    if (argc > 2 || !(in >> n) || n <= 0) {
        std::cerr << "usage: tarnvell-invert [file], the input starting with the size n > 0\n";
        return 2;
    }
    Matrix a(n, n);
    if (!(in >> a)) {
        std::cerr << "tarnvell-invert: expected " << n * n << " numbers after the size\n";
        return 2;
    }

    try {
        const Matrix inverse = ~a;
        std::cout << "inverse:\n" << std::setprecision(std::numeric_limits<double>::max_digits10) << inverse;

        // Rounding leaves a few units of the last place for a well-conditioned matrix;
        // the distance is shown in units of the machine epsilon.
        const double epsilon = std::numeric_limits<double>::epsilon();
        const double distance = distance_from_identity(a * inverse) / epsilon;
        const double tolerance = 64.0 * n;
        std::cout << "largest |A x A^-1 - I| entry: " << distance << " epsilon\n";
        if (distance > tolerance) {
            std::cerr << "tarnvell-invert: A x A^-1 is not the identity within " << tolerance << " epsilon\n";
            return 1;
        }
    } catch (const char* message) {
        std::cerr << "tarnvell-invert: " << message << "\n";
        return 1;
    }
    return 0;
}
