// tarnvell-fit: fits a polynomial of the given degree to points (t, y) in the
// least-squares sense, through the normal equations A^T A c = A^T y, where row i
// of A holds the powers 1, t_i, t_i^2, ... of the i-th point.
// The input (named file or standard input) is the degree, the number of points,
// then one "t y" pair per point.
//
// Exit status: 0 fitted; 1 the library refused the system (its message is shown);
// 2 the input could not be read.
#include <tarnvell/tarnvell.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>

// The library has no transpose; it is one loop over the elements.
Matrix transpose(const Matrix& a)
{
    // The result has the shape swapped too: fit passes a points x terms matrix and gets terms x
    // points back, which makes at * a square.
    Matrix t(a.cols(), a.rows());
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j)
            t(j, i) = a(i, j);
    return t;
}

int main(int argc, char** argv)
{
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tarnvell-fit: cannot open '" << argv[1] << "'\n";
            return 2;
        }
    }
    std::istream& in = argc == 2 ? file : std::cin;
    int degree = -1;
    int count = 0;
    if (argc > 2 || !(in >> degree >> count) || degree < 0 || count <= degree) {
        std::cerr << "usage: tarnvell-fit [file], the input starting with the degree d >= 0\n"
                     "and the number of points, more than d\n";
        return 2;
    }
    Matrix points(count, 2);
    if (!(in >> points)) {
        std::cerr << "tarnvell-fit: expected " << count << " pairs t y after the counts\n";
        return 2;
    }

    Matrix a(count, degree + 1);
    Vector y(count);
    for (int i = 0; i < count; ++i) {
        a(i, 0) = 1.0;
        for (int k = 1; k <= degree; ++k)
            a(i, k) = a(i, k - 1) * points(i, 0);
        y[i] = points(i, 1);
    }

    try {
        const Matrix at = transpose(a);
        const Vector c = SystemEq(at * a, at * y).SolveSystem();
        std::cout << std::setprecision(std::numeric_limits<double>::max_digits10);
        for (int k = 0; k <= degree; ++k)
            std::cout << "c" << k << " = " << c[k] << "\n";
        std::cout << std::setprecision(6) << "residual norm |A c - y| = " << (a * c - y).norma() << "\n";
    } catch (const char* message) {
        std::cerr << "tarnvell-fit: " << message << "\n";
        return 1;
    }
    return 0;
}
