#include "design/engine/api1102_fits.h"

#include <cmath>
#include <initializer_list>

namespace kx {

namespace {

// c0 + c1 x + c2 x^2 + ..., each power by the double power function, the terms summed in order
// in double and the sum rounded to Single.
float Poly(float x, std::initializer_list<double> c) {
  double sum = 0;
  int k = 0;
  for (double ck : c) sum += ck * std::pow(static_cast<double>(x), k++);
  return static_cast<float>(sum);
}

// A straight line a x + b in double, rounded to Single.
float Line(float x, double a, double b) { return static_cast<float>(a * x + b); }

// The three soil bands of the stiffness factors: below 10 ksi, 10 to below 20, 20 and above.
int Soil_Band(float e_r) { return e_r < 10 ? 0 : e_r < 20 ? 1 : 2; }

// A stiffness factor: fixed below x = 0.01 and above 0.08, the band's curve between.
template <class Curve>
float Stiffness(float t, float d, float e_r, const float (&low)[3], const float (&high)[3], Curve curve) {
  const float x = t / d;
  const int band = Soil_Band(e_r);
  if (x < 0.01f) return low[band];
  if (x <= 0.08f) return curve(band, x);
  return high[band];
}

}  // namespace

float Fit_KHe(float t, float d, float e_prime) {
  const float x = t / d;
  if (e_prime != 0.5f) return 0;
  if (x < 0.0075f) return 7800;
  if (x < 0.04f) return Poly(x, {10508.8, -321785, -2.04427e7, 1.2296e9, -2.1869e10, 1.2726e11});
  if (x < 0.08f) return Line(x, -14285.7, 1238.43);
  return 0;
}

float Fit_Be(float h, float w, std::int16_t soil_type) {
  const float x = h / w;
  if (soil_type == 0) {
    if (x >= 12) return 1.175f;
    return Poly(x, {0.000243556, 0.495559, -0.110054, 0.0138743, -0.000895479, 2.27865e-05});
  }
  if (x >= 12) return 1.35f;
  return Poly(x, {-0.000292179, 0.429849, -0.0596638, 0.00406092, -0.000107718});
}

float Fit_Ee(float d, float w, std::int16_t bored) {
  const float x = 12 * w / d;
  if (bored == 0) return 1;
  return static_cast<float>(0.825711 * std::pow(static_cast<double>(x), 2.002451));
}

float Fit_Fi(float h, std::int16_t roadway) {
  if (roadway != 0) {
    if (h < 5) return 1.5f;
    if (h < 21.7f) return static_cast<float>(1.5 - 0.03 * (static_cast<double>(h) - 5));
    return 1;
  }
  if (h < 5) return 1.75f;
  if (h < 30) return static_cast<float>(1.75 - 0.03 * (static_cast<double>(h) - 5));
  return 1;
}

float Fit_KHh(float t, float d, float e_r) {
  return Stiffness(t, d, e_r, {19.7f, 12.7f, 6.7f}, {1.85f, 1.6f, 1.2f}, [](int band, float x) {
    switch (band) {
      case 0:
        return Poly(x, {-0.614156, 3832.5, -243557, 6.37528e6, -8.45525e7, 5.57703e8, -1.44711e9});
      case 1:
        return Poly(x, {-16.6539, 6011.99, -436710, 1.57932e7, -3.27853e8, 3.96094e9, -2.59367e10, 7.12811e10});
      default:
        return Poly(x, {-7.56873, 2409.7, -124870, 3.05079e6, -4.03e7, 2.77072e8, -7.78449e8});
    }
  });
}

float Fit_KLh(float t, float d, float e_r) {
  return Stiffness(t, d, e_r, {14.43f, 9.65f, 5.88f}, {6.8f, 4.5f, 2.98f}, [](int band, float x) {
    switch (band) {
      case 0:
        return Poly(x, {4.33895, 1960.29, -125690, 3.50276e6, -5.09258e7, 3.79027e8, -1.14226e9});
      case 1:
        return Poly(x, {5.52332, 739.831, -40586.5, 847625, -8.07317e6, 2.93721e7});
      default:
        return Poly(x, {1.40355, 756.201, -38302.4, 810455, -8.12068e6, 3.16928e7});
    }
  });
}

float Fit_KHr(float t, float d, float e_r) {
  return Stiffness(t, d, e_r, {451, 312, 192}, {47, 41, 34}, [](int band, float x) {
    switch (band) {
      case 0:
        if (x <= 0.06f) return Poly(x, {160.937, 52780.2, -2.915e6, 5.37823e7, -2.7546e8, -2.22549e9, 2.04466e10});
        return static_cast<float>(13.01304 / x - 115.4594);
      case 1:
        return Poly(x, {41.1508, 48516, -2.68783e6, 6.04976e7, -6.553e8, 3.12594e9, -4.02744e9});
      default:
        return Poly(x, {-110.659, 52537.4, -2.8575e6, 7.18852e7, -9.62919e8, 6.59279e9, -1.80715e10});
    }
  });
}

float Fit_KLr(float t, float d, float e_r) {
  return Stiffness(t, d, e_r, {550, 383, 258}, {227, 167, 125}, [](int band, float x) {
    const double lx = std::log(static_cast<double>(x));
    switch (band) {
      case 0:
        return static_cast<float>(596.3181 * std::exp(-11.97838 * x));
      case 1:
        return static_cast<float>(-86.95829 - 102.0378 * lx);
      default:
        return static_cast<float>(-33.54325 - 63.44169 * lx);
    }
  });
}

float Fit_GHh(float h, float d) {
  const int band = h < 6 ? 0 : h < 8 ? 1 : h < 10 ? 2 : 3;
  static const float below[] = {1.42f, 1.08f, 0.83f, 0.66f}, above[] = {0.925f, 0.69f, 0.56f, 0.45f};
  if (d < 2) return below[band];
  if (d > 42) return above[band];
  switch (band) {
    case 0:
      if (d <= 16) return Poly(d, {1.28666, 0.0924557, -0.0137178, 0.000462076, 6.72497e-06, -4.00385e-07});
      return static_cast<float>(1.352133 * std::exp(-0.009011 * d));
    case 1:
      return Poly(d, {0.8732, 0.153955, -0.0297371, 0.0025293, -0.000118711, 3.15828e-06, -4.46244e-08, 2.60071e-10});
    case 2:
      return Poly(d, {0.755144, 0.0505057, -0.00621587, 0.000173804, 1.04477e-05, -9.22811e-07, 2.80676e-08,
                      -3.93921e-10, 2.12991e-12});
    default:
      if (d <= 16) return Poly(d, {0.530829, 0.0936804, -0.016821, 0.00130056, -4.83565e-05, 7.01248e-07});
      return static_cast<float>(0.749848 * std::exp(-0.012153 * d));
  }
}

float Fit_GLh(float h, float d) {
  const int band = h < 6 ? 0 : h < 8 ? 1 : h < 10 ? 2 : 3;
  static const float above[] = {0.88f, 0.72f, 0.63f, 0.515f};
  if (d < 2) return 2.98f;
  if (d > 42) return above[band];
  const bool a = d < 16;
  switch (band) {
    case 0:
      return a ? Poly(d, {4.82357, -1.37455, 0.290345, -0.0370679, 0.00271093, -0.000103284, 1.58285e-06})
               : Poly(d, {1.37564, -0.00535785, -0.000153329});
    case 1:
      return a ? Poly(d, {4.84508, -1.29349, 0.215579, -0.0194093, 0.000875474, -1.53544e-05})
               : Poly(d, {-4.0718, 0.990621, -0.0721396, 0.00251783, -4.28163e-05, 2.84156e-07});
    case 2:
      return a ? Poly(d, {4.99266, -1.39422, 0.230848, -0.0205082, 0.000911779, -1.58052e-05})
               : Poly(d, {-1.07194, 0.38962, -0.0280622, 0.000952331, -1.57808e-05, 1.02419e-07});
    default:
      return a ? Poly(d, {6.03135, -2.37726, 0.547358, -0.0699665, 0.00492539, -0.000178301, 2.59125e-06})
               : Poly(d, {1.17994, -0.0285318, 0.000549167, -5.87698e-06});
  }
}

float Fit_GHr(float h, float d) {
  const int band = h < 10 ? 0 : h < 14 ? 1 : 2;
  static const float below[] = {1.007f, 0.68f, 0.49f}, above[] = {0.58f, 0.46f, 0.34f};
  if (d < 2) return below[band];
  if (d > 42) return above[band];
  switch (band) {
    case 0:
      return Poly(d, {0.873923, 0.085581, -0.0113201, 0.000581913, -1.52229e-05, 1.96733e-07, -9.79133e-10});
    case 1:
      if (d < 24) return Poly(d, {0.610059, 0.0463232, -0.00585982, 0.000273526, -5.80615e-06, 4.62409e-08});
      return static_cast<float>(1 / (0.023543 * d + 1.187048));
    default:
      if (d < 24)
        return Poly(
            d, {0.429971, 0.0449442, -0.00892102, 0.000819722, -4.22066e-05, 1.22745e-06, -1.88031e-08, 1.17791e-10});
      return static_cast<float>(0.881479 - 0.145025 * std::log(static_cast<double>(d)));
  }
}

float Fit_GLr(float h, float d) {
  const int band = h < 10 ? 0 : h < 14 ? 1 : 2;
  static const float below[] = {2.26f, 1.7f, 1.229f}, above[] = {0.4f, 0.3f, 0.23f};
  if (d < 2) return below[band];
  if (d > 42) return above[band];
  const bool a = d <= 12;
  switch (band) {
    case 0:
      return a ? Poly(d, {3.57477, -0.858176, 0.112562, -0.00661425, 0.000141241})
               : Poly(d, {1.28136, -0.0258423, 0.000116567});
    case 1:
      return a ? Poly(d, {3.04853, -0.967562, 0.177141, -0.0167561, 0.000790115, -1.46104e-05})
               : Poly(d, {0.98, -0.0235516, 0.000337302, -3.85803e-06});
    default:
      return a ? Poly(d, {1.9166, -0.455029, 0.0646721, -0.00495621, 0.000198716, -3.27358e-06})
               : Poly(d, {0.619429, -0.009238});
  }
}

float Fit_NH(float h, float d) {
  const int band = h <= 6 ? 0 : h <= 10 ? 1 : 2;
  static const float below[] = {1.056f, 1.16f, 1.36f}, above[] = {1.252f, 1.813f, 0.565f};
  if (d < 2) return below[band];
  if (d > 42) return above[band];
  switch (band) {
    case 0:
      return Line(d, 0.0049, 1.0462);
    case 1:
      return Line(d, 0.01840398875, 0);
    default:
      return Line(d, 0.005125, 0.134975);
  }
}

float Fit_NL(float h, float d) {
  if (h <= 6) {
    // No value of its own below 2 in: the first range reaches down to 0.
    if (d > 42) return 1.27f;
    if (d <= 24) return 1;
    return Line(d, 0.0138889, 0.686667);
  }
  if (h <= 10) {
    if (d < 2) return 1.02f;
    if (d > 42) return 1.43f;
    if (d <= 24) return Line(d, 0.00642858, 1.21);
    return Line(d, 0.00272728, 1.01455);
  }
  if (d < 2) return 1.12f;
  if (d > 42) return 1.48f;
  if (d <= 14) return Line(d, 0.00642858, 1.21);
  if (d <= 24) return 1.3f;
  return Line(d, 0.015, 1.09);
}

float Fit_Girth_Weld(float l_g, float h, float d) {
  if (l_g < 5) return 1;
  if (l_g <= 10) {
    if (h > 10) return d <= 14 ? 0.81f : d <= 42 ? Line(d, 0.00285714, 0.77) : 0.89f;
    if (h > 6) return d <= 12 ? 0.67f : d <= 42 ? Line(d, 0.00633333, 0.594) : 0.86f;
    return d <= 12 ? 0.48f : d <= 42 ? Line(d, 0.0126667, 0.328) : 0.86f;
  }
  if (h > 10) return d <= 30 ? 0.5f : d <= 42 ? Line(d, 0.00666667, 0.3) : 0.58f;
  if (h > 6) return d < 12 ? 0.4f : d <= 42 ? Line(d, 0.00875, 0.1025) : 0.47f;
  return d < 12 ? 0.3f : d <= 42 ? Line(d, 0.0128571, -0.15) : 0.39f;
}

}  // namespace kx
