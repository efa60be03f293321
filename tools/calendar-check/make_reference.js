// Writes the reference tables that the calendar tests compare against. They
// come from lunar-javascript, a calendar library written independently of
// ours (its own solar and lunar theory and its own ΔT), so agreement between
// the two is evidence, not an echo.
//
//   npm ci && node make_reference.js ../../tests/calendar
//
// Files written (tab-separated, ASCII, one header line):
//   reference_solar_terms.tsv   year, term 1..24 (1 = 小寒 ... 24 = 冬至),
//                               instant in China Standard Time to the second
//   reference_lunar_months.tsv  lunar year, month 1..12, leap 0/1,
//                               first day (Gregorian), number of days
//   reference_pillars.tsv       a whole-hour date-time and the sexagenary
//                               indices (1 = 甲子) of its four pillars, with
//                               the day changing at 23:00
'use strict';
const fs = require('fs');
const path = require('path');
const { Solar, LunarYear } = require('lunar-javascript');

const outDir = process.argv[2] || '.';
const FIRST_YEAR = 1901;
const LAST_YEAR = 2100;

const pad = (n, w = 2) => String(n).padStart(w, '0');

// Julian day (in China Standard Time) -> "YYYY-MM-DD HH:MM:SS", rounded to
// the nearest second.
function formatJulianDay(jd) {
  const seconds = Math.round((jd - 2440587.5) * 86400);  // since 1970-01-01 00:00 CST
  const d = new Date(seconds * 1000);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ` +
         `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}

function formatSolar(s) {
  return `${s.getYear()}-${pad(s.getMonth())}-${pad(s.getDay())}`;
}

// --- solar terms -----------------------------------------------------------
{
  const rows = ['year\tterm\tinstant_cst'];
  for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
    // The lunar year's table runs from 大雪 and 冬至 of the year before; its
    // entries 2..25 are 小寒 .. 冬至 of the Gregorian year y.
    const jds = LunarYear.fromYear(y).getJieQiJulianDays();
    for (let n = 1; n <= 24; n++) rows.push(`${y}\t${n}\t${formatJulianDay(jds[n + 1])}`);
  }
  fs.writeFileSync(path.join(outDir, 'reference_solar_terms.tsv'), rows.join('\n') + '\n');
}

// --- lunar months ----------------------------------------------------------
{
  const rows = ['lunar_year\tmonth\tleap\tfirst_day\tdays'];
  for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
    for (const m of LunarYear.fromYear(y).getMonthsInYear()) {
      const first = Solar.fromJulianDay(m.getFirstJulianDay());
      rows.push(`${y}\t${Math.abs(m.getMonth())}\t${m.isLeap() ? 1 : 0}\t${formatSolar(first)}\t${m.getDayCount()}`);
    }
  }
  fs.writeFileSync(path.join(outDir, 'reference_lunar_months.tsv'), rows.join('\n') + '\n');
}

// --- four pillars at sample date-times ---------------------------------------
{
  const stems = '甲乙丙丁戊己庚辛壬癸';
  const branches = '子丑寅卯辰巳午未申酉戌亥';
  const cycle = new Map();
  for (let n = 1; n <= 60; n++) cycle.set(stems[(n - 1) % 10] + branches[(n - 1) % 12], n);

  // A fixed linear congruential sequence, so the file is the same on every run.
  let state = 20140101;
  const next = (limit) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % limit;
  };
  const rows = ['date_time\tyear\tmonth\tday\thour'];
  const first = Date.UTC(1901, 1, 19);
  const last = Date.UTC(2100, 11, 31);
  const days = (last - first) / 86400000;
  for (let i = 0; i < 600; i++) {
    const d = new Date(first + next(days + 1) * 86400000);
    const hour = i % 24 === 0 ? 23 : next(24);  // plenty of 23:00 cases
    const solar = Solar.fromYmdHms(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), hour, 0, 0);
    const ec = solar.getLunar().getEightChar();
    ec.setSect(1);  // the day changes at 23:00
    rows.push(`${formatSolar(solar)} ${pad(hour)}:00:00\t${cycle.get(ec.getYear())}\t${cycle.get(ec.getMonth())}\t` +
              `${cycle.get(ec.getDay())}\t${cycle.get(ec.getTime())}`);
  }
  fs.writeFileSync(path.join(outDir, 'reference_pillars.tsv'), rows.join('\n') + '\n');
}
