// Fits the correction series that brings the program's truncated VSOP87
// solar longitude to the precision of the IAU 2006/2000A standard model, and
// writes it as src/calendar/solar_longitude_correction.h.
//
// The reference model is ERFA (the C edition of the IAU's SOFA routines,
// Debian package liberfa-dev): Earth's position and velocity (epv00),
// light time, aberration (ab), bias-precession-nutation (pnm06a, nut06a,
// obl06). ERFA is needed only to run this tool; the program itself carries
// the fitted terms.
//
// Method: the difference Δλ = λ(ERFA) − λ(series) is sampled evenly over
// 1895..2105; a cubic is removed, then the strongest periodic component
// is found with a windowed FFT, its frequency refined, its amplitude fitted
// by least squares and subtracted, until no component of 0.0008" is left;
// every ten terms, and at the end, a least-squares fit of all terms together
// sets the amplitudes afresh.
//
// The generated text is ASCII: this file is compiled with the program's GBK
// execution character set like every other.
//
//   cmake --build build --target solar_fit && build/solar_fit src/calendar/solar_longitude_correction.h
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "calendar/solar_longitude.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcsecPerDegree = 3600.0;
constexpr double kFirstJd = 2413560.5;  // 1895-01-01
constexpr double kLastJd = 2490298.5;   // 2105-02-01
constexpr int kSamples = 1 << 17;
constexpr double kStopAmplitude = 0.0008;  // arcseconds
constexpr int kMaxTerms = 400;
// Slower components are left to the cubic: over a 210-year window they are
// too few cycles to be told apart from it, and fitting both makes the
// coefficients large and of opposite signs.
constexpr double kMinFrequency = 80.0;  // radians per millennium
constexpr size_t kPolynomialTerms = 4;

// Apparent geocentric longitude of the Sun, true ecliptic and equinox of date,
// in degrees, by the IAU 2006/2000A model.
double StandardLongitude(double jde) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(jde, 0, pvh, pvb);
  // Light time: the Sun is seen where it was when the light left it.
  double p[3];
  const double distance = std::sqrt(pvh[0][0] * pvh[0][0] + pvh[0][1] * pvh[0][1] + pvh[0][2] * pvh[0][2]);
  const double light_days = distance / ERFA_DC;
  for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i] - (pvb[1][i] - pvh[1][i]) * light_days;
  const double s = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  double unit[3], v[3], v2 = 0;
  for (int i = 0; i < 3; ++i) {
    unit[i] = p[i] / s;
    v[i] = pvb[1][i] / ERFA_DC;
    v2 += v[i] * v[i];
  }
  double apparent[3];
  eraAb(unit, v, s, std::sqrt(1 - v2), apparent);
  double rbpn[3][3], of_date[3];
  eraPnm06a(jde, 0, rbpn);
  eraRxp(rbpn, apparent, of_date);
  double dpsi, deps;
  eraNut06a(jde, 0, &dpsi, &deps);
  const double eps = eraObl06(jde, 0) + deps;
  const double y = of_date[1] * std::cos(eps) + of_date[2] * std::sin(eps);
  double l = std::atan2(y, of_date[0]) * 180.0 / kPi;
  return l < 0 ? l + 360.0 : l;
}

void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * kPi / static_cast<double>(len);
    const std::complex<double> w(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], t = a[i + k + len / 2] * wk;
        a[i + k] = u + t;
        a[i + k + len / 2] = u - t;
        wk *= w;
      }
    }
  }
}

struct Samples {
  std::vector<double> tau;    // Julian millennia from J2000
  std::vector<double> value;  // arcseconds
};

// Least-squares cos/sin amplitudes of one frequency in `r`.
void FitOne(const Samples& s, const std::vector<double>& r, double w, double* a, double* b) {
  double cc = 0, ss = 0, cs = 0, rc = 0, rs = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const double c = std::cos(w * s.tau[i]), sn = std::sin(w * s.tau[i]);
    cc += c * c, ss += sn * sn, cs += c * sn, rc += r[i] * c, rs += r[i] * sn;
  }
  const double det = cc * ss - cs * cs;
  *a = (rc * ss - rs * cs) / det;
  *b = (rs * cc - rc * cs) / det;
}

double Amplitude(const Samples& s, const std::vector<double>& r, double w) {
  double a, b;
  FitOne(s, r, w, &a, &b);
  return std::hypot(a, b);
}

// Solves the normal equations (m is n×n, symmetric positive definite).
std::vector<double> Solve(std::vector<std::vector<double>> m, std::vector<double> rhs) {
  const size_t n = rhs.size();
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    for (size_t i = k + 1; i < n; ++i) if (std::fabs(m[i][k]) > std::fabs(m[pivot][k])) pivot = i;
    std::swap(m[k], m[pivot]);
    std::swap(rhs[k], rhs[pivot]);
    for (size_t i = k + 1; i < n; ++i) {
      const double f = m[i][k] / m[k][k];
      for (size_t j = k; j < n; ++j) m[i][j] -= f * m[k][j];
      rhs[i] -= f * rhs[k];
    }
  }
  std::vector<double> x(n);
  for (size_t k = n; k-- > 0;) {
    double sum = rhs[k];
    for (size_t j = k + 1; j < n; ++j) sum -= m[k][j] * x[j];
    x[k] = sum / m[k][k];
  }
  return x;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: solar_fit OUTPUT_HEADER\n");
    return 2;
  }
  Samples s;
  const double step = (kLastJd - kFirstJd) / kSamples;
  for (int i = 0; i < kSamples; ++i) {
    const double jde = kFirstJd + i * step;
    double d = StandardLongitude(jde) - calendar::ApparentSolarLongitudeFromSeries(jde);
    d = std::remainder(d, 360.0) * kArcsecPerDegree;
    s.tau.push_back((jde - 2451545.0) / 365250.0);
    s.value.push_back(d);
  }
  const double span = s.tau.back() - s.tau.front();
  const double dtau = span / (kSamples - 1);

  // Basis: 1, T, T², T³ (T in centuries), then cos and sin of each frequency.
  std::vector<double> freqs;
  auto basis = [&](size_t i, std::vector<double>* row) {
    const double t = s.tau[i] * 10;
    row->assign({1.0, t, t * t, t * t * t});
    for (double w : freqs) {
      row->push_back(std::cos(w * s.tau[i]));
      row->push_back(std::sin(w * s.tau[i]));
    }
  };
  auto global_fit = [&](std::vector<double>* residual) {
    const size_t n = kPolynomialTerms + 2 * freqs.size();
    std::vector<std::vector<double>> m(n, std::vector<double>(n, 0));
    std::vector<double> rhs(n, 0), row;
    for (size_t i = 0; i < s.tau.size(); ++i) {
      basis(i, &row);
      for (size_t a = 0; a < n; ++a) {
        rhs[a] += row[a] * s.value[i];
        for (size_t b = a; b < n; ++b) m[a][b] += row[a] * row[b];
      }
    }
    for (size_t a = 0; a < n; ++a) for (size_t b = 0; b < a; ++b) m[a][b] = m[b][a];
    std::vector<double> x = Solve(m, rhs);
    residual->resize(s.tau.size());
    for (size_t i = 0; i < s.tau.size(); ++i) {
      basis(i, &row);
      double fit = 0;
      for (size_t a = 0; a < n; ++a) fit += row[a] * x[a];
      (*residual)[i] = s.value[i] - fit;
    }
    return x;
  };

  std::vector<double> residual;
  global_fit(&residual);
  const int padded = kSamples * 4;
  while (static_cast<int>(freqs.size()) < kMaxTerms) {
    std::vector<std::complex<double>> a(padded, 0);
    for (int i = 0; i < kSamples; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * kPi * i / (kSamples - 1));
      a[i] = residual[i] * hann;
    }
    Fft(a);
    const double bin = 2 * kPi / (padded * dtau);
    int best = static_cast<int>(kMinFrequency / bin) + 1;
    for (int k = best + 1; k < padded / 2; ++k) if (std::abs(a[k]) > std::abs(a[best])) best = k;
    // Refine the frequency: golden-section search of the fitted amplitude.
    double lo = (best - 1) * bin, hi = (best + 1) * bin;
    for (int it = 0; it < 40; ++it) {
      const double m1 = hi - (hi - lo) * 0.618, m2 = lo + (hi - lo) * 0.618;
      if (Amplitude(s, residual, m1) > Amplitude(s, residual, m2)) hi = m2; else lo = m1;
    }
    const double w = (lo + hi) / 2;
    double ca, sa;
    FitOne(s, residual, w, &ca, &sa);
    const double amplitude = std::hypot(ca, sa);
    if (amplitude < kStopAmplitude) break;
    // A frequency closer to a known one than the window can resolve is only
    // what is left of that one: take it out without a term of its own.
    bool known = false;
    for (double f : freqs) known |= std::fabs(f - w) < 0.25 * 2 * kPi / span;
    if (!known) freqs.push_back(w);
    for (int i = 0; i < kSamples; ++i) residual[i] -= ca * std::cos(w * s.tau[i]) + sa * std::sin(w * s.tau[i]);
    std::fprintf(stderr, "%s %zu: %.4f\" at %.3f rad/millennium\n", known ? "merged" : "term", freqs.size(),
                 amplitude, w);
    // Refit everything now and then, so that the errors of the single fits
    // do not pile up as spurious components.
    if (!known && freqs.size() % 10 == 0) global_fit(&residual);
  }

  std::vector<double> x = global_fit(&residual);
  double worst = 0, sq = 0;
  for (double r : residual) worst = std::max(worst, std::fabs(r)), sq += r * r;
  std::fprintf(stderr, "%zu terms; residual rms %.4f\", max %.4f\"\n", freqs.size(), std::sqrt(sq / residual.size()),
               worst);

  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// The correction series that refines the truncated VSOP87 solar longitude.\n"
               "// Written by tools/solar-fit (which fits it to the IAU 2006/2000A model of\n"
               "// the Sun's apparent place over 1895..2105); do not edit by hand.\n"
               "// %zu terms; what is left differs from that model by %.4f\" rms, %.4f\" at most.\n"
               "#pragma once\n\nnamespace calendar {\n\n"
               "// One term amplitude*cos(phase + frequency*tau): arcseconds, radians, radians\n"
               "// per Julian millennium; tau in Julian millennia of TT from J2000.0.\n"
               "struct SolarLongitudeCorrectionTerm {\n  double amplitude, phase, frequency;\n};\n\n"
               "// c0 + c1*T + c2*T^2 + c3*T^3, arcseconds, T in Julian centuries from J2000.0.\n"
               "inline constexpr double kSolarLongitudeCorrectionPolynomial[4] = {%.6f, %.6f, %.6f, %.6f};\n\n"
               "inline constexpr SolarLongitudeCorrectionTerm kSolarLongitudeCorrection[] = {\n",
               freqs.size(), std::sqrt(sq / residual.size()), worst, x[0], x[1], x[2], x[3]);
  // a·cos(wτ) + b·sin(wτ) = A·cos(wτ + φ) with A = hypot(a, b), φ = atan2(−b, a).
  std::vector<size_t> order(freqs.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](size_t p, size_t q) {
    return std::hypot(x[kPolynomialTerms + 2 * p], x[kPolynomialTerms + 1 + 2 * p]) >
           std::hypot(x[kPolynomialTerms + 2 * q], x[kPolynomialTerms + 1 + 2 * q]);
  });
  for (size_t k : order) {
    const double a = x[kPolynomialTerms + 2 * k], b = x[kPolynomialTerms + 1 + 2 * k];
    std::fprintf(out, "    {%.6f, %.6f, %.4f},\n", std::hypot(a, b), std::atan2(-b, a), freqs[k]);
  }
  std::fprintf(out, "};\n\n}  // namespace calendar\n");
  std::fclose(out);
  return 0;
}
