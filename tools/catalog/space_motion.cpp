// Space motion of the Bright Star Catalogue's stars (see tools/catalog/space_motion.h).
#include "tools/catalog/space_motion.h"

#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/catalog_format.h"

namespace {

// Absolute visual magnitude of a star at this parallax (arcsec, above 0).
double absolute_magnitude(const BscStar& s, double parallax) {
  // v100 holds V in hundredths of a magnitude: v100 = 100 at 0.1 arcsec gives 1 + 5 - 5 = 1.
  return s.v100 / 100.0 + 5.0 + 5.0 * std::log10(parallax);
}

}  // namespace

std::vector<double> give_parallaxes(std::vector<BscStar>* stars) {
  // One list per class, indexed by spectral_class, with SPECTRAL_M as the last index.
  std::vector<std::vector<double>> by_class(SPECTRAL_M + 1);
  for (const BscStar& s : *stars)
    if (s.parallax > 0) by_class[spectral_class(s.sptype)].push_back(absolute_magnitude(s, s.parallax));
  std::vector<double> median_m(by_class.size());
  // Taken before any star is changed, so a parallax filled in below never feeds a median.
  for (size_t c = 0; c < by_class.size(); c++) median_m[c] = median(by_class[c]);
  for (BscStar& s : *stars) {
    if (s.parallax > 0) continue;
    int c = spectral_class(s.sptype);
    if (by_class[c].empty()) {
      std::fprintf(stderr, "%s: HR %d has no parallax, nor has any star of its spectral class\n", TOOL_NAME, s.hr);
      std::exit(1);
    }
    double m = median_m[c];
    // Solves absolute_magnitude for the parallax: m = 1 with v100 = 600 gives 10^(-10/5) = 0.01
    // arcsec.
    s.parallax = std::pow(10.0, (m - s.v100 / 100.0 - 5.0) / 5.0);
    s.rv = 0;
    s.statistical_parallax = true;
  }
  return median_m;
}

void require_erfa_ok(int status, const char* call, const BscStar& s) {
  if (status == 0) return;
  std::fprintf(stderr, "%s: %s returns status %d for HR %d (parallax %g\", radial velocity %g km/s)\n", TOOL_NAME, call,
               status, s.hr, s.parallax, s.rv);
  std::exit(1);
}

// Dividing by the cosine turns motion along the sky into change of right ascension: at declination
// 60 degrees, 0.1 arcsec becomes 0.2.
double pm_ra_radians(const BscStar& s) { return s.pmra * ARCSEC_TO_RAD / std::cos(s.dec2000); }

Vec3 icrs_direction(const BscStar& s, double year) {
  double ra, dec, pmr, pmd, px, rv;
  // Both dates are split as J2000 plus days, which keeps the small offset's precision; 2100 gives
  // 36525 days.
  require_erfa_ok(eraStarpm(s.ra2000, s.dec2000, pm_ra_radians(s), s.pmde * ARCSEC_TO_RAD, s.parallax, s.rv, JD_J2000,
                            0.0, JD_J2000, jd_offset(year), &ra, &dec, &pmr, &pmd, &px, &rv),
                  "eraStarpm", s);
  return from_angles(ra, dec);
}
