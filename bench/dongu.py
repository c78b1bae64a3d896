# SPDX-License-Identifier: GPL-3.0-or-later
# The yardstick of bench/dongu.zev in Python 3: the same 1,000,000 rounds of t=t+i and u=t*2.
# python3 bench/dongu.py prints the time of the loop alone, per round.
import time

bas = time.perf_counter()
t = 0
for i in range(1, 1000001):
    t = t + i
    u = t * 2
son = time.perf_counter()
print("%.4f us a round" % ((son - bas) * 1e6 / 1000000))
