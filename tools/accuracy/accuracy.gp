# The plot of the accuracy report: median and worst error against the year, in arcminutes and
# in chart pixels, for star chart 1 (equinox of date) and star chart 2 (equinox 2000).
#   gnuplot -e "dir='docs'" tools/accuracy/accuracy.gp
# reads dir/accuracy.dat (written by orb_accuracy) and writes dir/accuracy.png. The years are
# spaced evenly, not to scale. Both scales are logarithmic: an error of 0 is drawn on the
# floor (0.01), and a median or worst that is a hidden star (chart 1 far from 1900, where the
# program's place lies far from the real one) is left out.
if (!exists("dir")) dir = "docs"
set terminal pngcairo size 1200,960 font "DejaVu Sans,11"
set output dir."/accuracy.png"
set datafile commentschars "#"
set multiplot layout 2,1 margins 0.08,0.80,0.09,0.93 spacing 0,0.12 title "ORB against the real sky: 1615 stars, space motion and Vondrák et al. 2011 precession"
set logscale y
set grid ytics mytics xtics
set key outside right top
set xtics rotate by -30
set xrange [-0.5:11.5]
shown(v) = v < 0 ? NaN : (v < 0.01 ? 0.01 : v)

set title "Angle between the program's place and the rigorous place"
set ylabel "arcminutes"
set yrange [0.1:10000]
plot dir."/accuracy.dat" using 0:(shown($2)):xtic(1) with linespoints lw 2 pt 7 lc rgb "#1f77b4" title "chart 1 median", \
     ""                  using 0:(shown($3))         with linespoints lw 2 pt 5 lc rgb "#1f77b4" dt 2 title "chart 1 worst", \
     ""                  using 0:(shown($6))         with linespoints lw 2 pt 7 lc rgb "#d62728" title "chart 2 median", \
     ""                  using 0:(shown($7))         with linespoints lw 2 pt 5 lc rgb "#d62728" dt 2 title "chart 2 worst"

set title "Chart pixel of the sky pass against the exact pixel (0.154 degrees a pixel)"
set ylabel "pixels"
set yrange [0.01:1000]
set label 1 "An error of 0 is drawn at 0.01. Chart 1 far from 1900: no point where the program hides more than half (median) or any (worst) of the stars the real sky has on screen." at screen 0.08, screen 0.015 left font ",10"
plot dir."/accuracy.dat" using 0:(shown($4)):xtic(1) with linespoints lw 2 pt 7 lc rgb "#1f77b4" title "chart 1 median", \
     ""                  using 0:(shown($5))         with linespoints lw 2 pt 5 lc rgb "#1f77b4" dt 2 title "chart 1 worst", \
     ""                  using 0:(shown($8))         with linespoints lw 2 pt 7 lc rgb "#d62728" title "chart 2 median", \
     ""                  using 0:(shown($9))         with linespoints lw 2 pt 5 lc rgb "#d62728" dt 2 title "chart 2 worst", \
     1.5 with lines lc rgb "#555555" dt 3 title "goal: worst 1.5 px"
unset multiplot
