#include "schrodinger/uQMQuantumTunnelingModel.h"

#include "common/VectorState.h"

#include <cmath>
#include <limits>

namespace tunneling {

Quantities barrierQuantities(double mass, double energy, double height, double width) {
    Quantities q;
    q.k = std::sqrt(2.0 * mass * energy) / kHbar;
    q.beta = std::sqrt(2.0 * mass * (height - energy)) / kHbar;
    q.lambda = kTwoPi / q.k;
    q.velocity = std::sqrt(2.0 * energy / mass);
    const double k2 = q.k * q.k, b2 = q.beta * q.beta;
    const double s = std::sinh(q.beta * width);
    q.transmission = 1.0 / (1.0 + (b2 + k2) * (b2 + k2) * s * s / (4.0 * k2 * b2));
    return q;
}

Amplitudes barrierAmplitudes(const Quantities& q, double width, Complex incident) {
    const double k = q.k, beta = q.beta, L = width;
    const double bl = beta * L;
    const Complex eikl(std::cos(k * L), std::sin(k * L));
    Amplitudes a;
    a.A = incident;
    a.F = a.A * std::conj(eikl) / Complex(std::cosh(bl), 0.5 * (beta / k - k / beta) * std::sinh(bl));
    const double grow = std::exp(bl), decay = std::exp(-bl);
    // sinh βL from the two exponentials, as S below is formed.
    const double sinhBl = (grow - decay) / 2.0;
    a.B = Complex(0.0, -(k * k + beta * beta) / (2.0 * k * beta)) * sinhBl * a.F * eikl;
    Complex s(grow - decay, 0.0);
    // A barrier too thin to tell e^{βL} from e^{−βL}: keep the divisions finite.
    if (std::abs(s) < 1e-12) s = Complex(1e-6, 1e-6);
    const Complex sum = a.A + a.B, fl = a.F * eikl;
    a.C = (fl - sum * decay) / s;
    a.D = (sum * grow - fl) / s;
    return a;
}

Sampling sampling(double start, double end, double step, std::size_t maxPoints) {
    Sampling s;
    s.start = start;
    s.step = step;
    const double span = end - start;
    if (!(std::isfinite(start) && std::isfinite(end) && std::isfinite(span) && span >= 0.0) || maxPoints == 0) return s;
    if (span == 0.0 || maxPoints == 1) {
        s.count = 1;
        return s;
    }
    // The curve loops add the step until x passes `end`; the tolerance
    // keeps an end point that the additions would reach up to rounding.
    const double steps = span / step;
    const double limit = double(maxPoints - 1);
    if (std::isfinite(steps) && steps >= 0.0 && steps * (1.0 + 1e-12) + 1e-9 < limit) {
        s.count = std::size_t(std::floor(steps * (1.0 + 1e-12) + 1e-9)) + 1;
        return s;
    }
    s.count = maxPoints;
    s.step = span / limit;
    return s;
}

namespace {

void resize(Curve& c, std::size_t n) {
    c.xs.resize(n);
    c.ys.resize(n);
}

void clear(Curve& c) {
    c.xs.clear();
    c.ys.clear();
}

/// Re and Im of P e^{ikx} + Q e^{−ikx} at the points of `s` (x in metres,
/// stored divided by `unit`).
void planeWaves(const Sampling& s, double k, Complex p, Complex q, double unit, Curve& re, Curve& im) {
    resize(re, s.count);
    resize(im, s.count);
    for (std::size_t i = 0; i < s.count; ++i) {
        const double x = s.start + double(i) * s.step;
        const double c = std::cos(k * x), sn = std::sin(k * x);
        re.xs[i] = im.xs[i] = x / unit;
        re.ys[i] = p.real() * c - p.imag() * sn + q.real() * c + q.imag() * sn;
        im.ys[i] = p.real() * sn + p.imag() * c - q.real() * sn + q.imag() * c;
    }
}

/// |y_re + i y_im|² / n at the points of two curves.
void density(const Curve& re, const Curve& im, double n, Curve& out) {
    const std::size_t count = re.xs.size();
    resize(out, count);
    for (std::size_t i = 0; i < count; ++i) {
        out.xs[i] = re.xs[i];
        out.ys[i] = (re.ys[i] * re.ys[i] + im.ys[i] * im.ys[i]) / n;
    }
}

void constant(const Curve& at, double value, Curve& out) {
    out.xs = at.xs;
    out.ys.assign(at.xs.size(), value);
}

} // namespace

void waveFunctionCurves(const Quantities& q, double width, const Amplitudes& a, double lengthUnit,
                        WaveFunctionCurves& out, std::size_t maxPoints) {
    cpu::clearUpperVectorState();
    const double k = q.k, beta = q.beta, lambda = q.lambda, L = width, u = lengthUnit;
    const double f = 5.0 * lambda;

    out.xMin = -f / 2.0 / u;
    out.xMax = f / u;
    out.xIncrement = lambda / u;
    out.xAxisValid = std::isfinite(out.xMin) && std::isfinite(out.xMax) && out.xMax > out.xMin &&
                     std::isfinite(out.xIncrement) && out.xIncrement > 0.0;
    out.amplitudeScale = std::abs(a.A.real()) + std::abs(a.A.imag());
    // The axis runs from -4a to 4a in steps of a/10: both ends finite and the
    // step a normal number, or an amplitude such as 1e308 gives an infinite
    // axis and one such as 1e-320 a step that is no step.
    out.valueAxisValid =
        std::isfinite(4.0 * out.amplitudeScale) && out.amplitudeScale / 10.0 >= std::numeric_limits<double>::min();

    // Region I: the whole wave left of the barrier, and its incident and
    // reflected parts (the latter on the barrier's finer step).
    const Sampling total = sampling(-f, 0.0, lambda / 100.0, maxPoints);
    Curve leftImag, unusedReal;
    planeWaves(total, k, a.A, a.B, u, out.totalRealI, leftImag);
    // The imaginary part runs on to λ/1000, so that it surely reaches x = 0.
    const Sampling totalImag = sampling(-f, lambda / 1000.0, lambda / 100.0, maxPoints);
    planeWaves(totalImag, k, a.A, a.B, u, unusedReal, out.totalImagI);
    const Sampling parts = sampling(-f, L / 1000.0, L / 100.0, maxPoints);
    planeWaves(parts, k, a.A, Complex(), u, out.incidentReal, out.incidentImag);
    planeWaves(parts, k, Complex(), a.B, u, out.reflectedReal, out.reflectedImag);

    // Region II.
    const Sampling inside = sampling(0.0, L + L / 1000.0, L / 100.0, maxPoints);
    resize(out.barrierReal, inside.count);
    resize(out.barrierImag, inside.count);
    for (std::size_t i = 0; i < inside.count; ++i) {
        const double x = inside.start + double(i) * inside.step;
        const double grow = std::exp(beta * x), decay = std::exp(-beta * x);
        out.barrierReal.xs[i] = out.barrierImag.xs[i] = x / u;
        out.barrierReal.ys[i] = a.C.real() * grow + a.D.real() * decay;
        out.barrierImag.ys[i] = a.C.imag() * grow + a.D.imag() * decay;
    }

    // Region III (nothing when the barrier reaches past 5λ).
    const Sampling right = sampling(L, f, L / 10.0, maxPoints);
    planeWaves(right, k, a.F, Complex(), u, out.transmittedReal, out.transmittedImag);

    const double n = std::norm(a.A);
    out.densityValid = n > 0.0;
    if (!out.densityValid) {
        for (Curve* c : {&out.density, &out.incidentOne, &out.reflection, &out.barrierDecay, &out.transmitted})
            clear(*c);
        return;
    }
    density(out.totalRealI, leftImag, n, out.density);
    constant(out.density, 1.0, out.incidentOne);
    constant(out.density, std::norm(a.B) / n, out.reflection);
    density(out.barrierReal, out.barrierImag, n, out.barrierDecay);
    density(out.transmittedReal, out.transmittedImag, n, out.transmitted);
    if (!out.transmitted.ys.empty())
        out.lastDensity = out.transmitted.ys.back();
    else if (!out.barrierDecay.ys.empty())
        out.lastDensity = out.barrierDecay.ys.back();
    else
        out.lastDensity = std::nan("");
}

} // namespace tunneling
