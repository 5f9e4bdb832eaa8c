# The plot of the accuracy report: the original sky (left) and the modern sky (right) side by
# side, against the year. Above, the worst and median angle between the program's place and
# the rigorous place, at the equinox of date and of 2000; below, the worst pixel of each mode.
#   gnuplot -e "dir='docs'" tools/accuracy/accuracy.gp
# reads dir/accuracy.dat (written by orb_accuracy) and writes dir/accuracy.png. The scales are
# logarithmic: an error of 0 is drawn on the floor, and a worst pixel that is a missing star
# (the original sky far from 1900) is drawn on the ceiling.
if (!exists("dir")) dir = "docs"
set terminal pngcairo size 1400,900 font "DejaVu Sans,11"
set output dir."/accuracy.png"
set datafile commentschars "#"
set multiplot layout 2,2 margins 0.07,0.83,0.08,0.91 spacing 0.08,0.12 \
    title "ORB against the real sky: 1615 stars, space motion and Vondrák et al. 2011 precession, every 500 years"
set logscale y
set grid ytics mytics xtics
set xrange [-100000:100000]
set xtics 50000
set format x "%.0f"
set format y "%g"
arcmin(v) = v < 0.00001 ? 0.00001 : v
pixels(v) = v < 0 ? 1000 : (v < 0.1 ? 0.1 : v)

# Columns: 1 year; original 2-5 arcmin (date median, worst; 2000 median, worst), 6-17 pixels
# (chart 1, chart 2, planisphere 1, planisphere 2: median, worst, missing); modern 18-33 the same.
set ylabel "arcminutes"
set yrange [0.00001:10000]
set key off
set title "original sky (--sky original): angle to the rigorous place"
plot dir."/accuracy.dat" using 1:(arcmin($3)) with lines lw 2 lc rgb "#1f77b4" title "equinox of date, worst", \
     ""                  using 1:(arcmin($2)) with lines lw 1 lc rgb "#1f77b4" dt 2 title "equinox of date, median", \
     ""                  using 1:(arcmin($5)) with lines lw 2 lc rgb "#d62728" title "equinox 2000, worst", \
     ""                  using 1:(arcmin($4)) with lines lw 1 lc rgb "#d62728" dt 2 title "equinox 2000, median", \
     60 with lines lc rgb "#555555" dt 3 title "one degree"
set key outside right top
set title "modern sky (--sky modern): angle to the rigorous place"
plot dir."/accuracy.dat" using 1:(arcmin($19)) with lines lw 2 lc rgb "#1f77b4" title "equinox of date, worst", \
     ""                  using 1:(arcmin($18)) with lines lw 1 lc rgb "#1f77b4" dt 2 title "equinox of date, median", \
     ""                  using 1:(arcmin($21)) with lines lw 2 lc rgb "#d62728" title "equinox 2000, worst", \
     ""                  using 1:(arcmin($20)) with lines lw 1 lc rgb "#d62728" dt 2 title "equinox 2000, median", \
     60 with lines lc rgb "#555555" dt 3 title "one degree"

set ylabel "pixels"
set yrange [0.1:1000]
set key off
set title "original sky: worst pixel against the exact pixel"
plot dir."/accuracy.dat" using 1:(pixels($7))  with lines lw 2 lc rgb "#1f77b4" title "star chart 1", \
     ""                  using 1:(pixels($10)) with lines lw 2 lc rgb "#d62728" title "star chart 2", \
     ""                  using 1:(pixels($13)) with lines lw 2 lc rgb "#2ca02c" title "planispheres", \
     1.5 with lines lc rgb "#555555" dt 3 title "1.5 px"
set key outside right top
set title "modern sky: worst pixel against the exact pixel"
plot dir."/accuracy.dat" using 1:(pixels($23)) with lines lw 2 lc rgb "#1f77b4" title "star chart 1", \
     ""                  using 1:(pixels($26)) with lines lw 2 lc rgb "#d62728" title "star chart 2", \
     ""                  using 1:(pixels($29)) with lines lw 2 lc rgb "#2ca02c" title "planispheres", \
     1.5 with lines lc rgb "#555555" dt 3 title "goal: 1.5 px"
set label 1 "A missing star is drawn at 1000 px, an error of 0 on the floor. Both planisphere modes measure alike; median pixels: docs/accuracy.md." \
    at screen 0.07, screen 0.02 left font ",10"
unset multiplot
