-- SPDX-License-Identifier: GPL-3.0-or-later
-- The yardstick of bench/dongu.zev in Lua 5.4: the same 1,000,000 rounds of t=t+i and u=t*2.
-- lua5.4 bench/dongu.lua prints the time of the loop alone, per round.
local bas = os.clock()
local t = 0
local u
for i = 1, 1000000 do
  t = t + i
  u = t * 2
end
local son = os.clock()
print(string.format("%.4f us a round", (son - bas) * 1e6 / 1000000))
