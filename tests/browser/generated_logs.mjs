// Race logs of any size for the site checks, in the shape GTR writes them:
// drivers who change places, some who retire, a lapped one, long names and
// names in other scripts.
const NAMES = [
  'Anna Berg', 'Wolfgang Maximilian Wawrzyniak-Montgomery', 'MOTÖRHEAD', '佐藤太郎',
  'Jonas Nyberg', 'Ines Falk', 'WWWWWWWWWWWWWWWWWWWWWWWW', 'Émile Lefèvre',
];

function clock(ms) {
  const minutes = Math.floor(ms / 60000);
  const seconds = Math.floor((ms % 60000) / 1000);
  return `${minutes}:${String(seconds).padStart(2, '0')}.${String(ms % 1000).padStart(3, '0')}`;
}

function raceClock(ms) {
  const hours = Math.floor(ms / 3600000);
  return `${hours}:${clock(ms % 3600000).padStart(9, '0')}`;
}

// A deterministic number from 0 to bound - 1.
function noise(a, b, bound) {
  return ((a * 7919 + b * 104729 + a * b * 31) % 9973) % bound;
}

// A race of `drivers` and `laps` on June `day`, 2025.
export function generateRaceLog(drivers, laps, day) {
  const lines = [
    '[Header]', 'Game=GTR', 'Version=1.100', `TimeString=2025/06/${String(day).padStart(2, '0')} 14:00:00`, '',
    '[Race]', 'RaceMode=5', `RaceLength=${laps} laps`,
    'Scene=GAMEDATA\\LOCATIONS\\Generated\\Generated.TRK', '',
  ];
  const retiring = Math.floor(drivers / 4);
  for (let d = 0; d < drivers; d++) {
    const retires = d >= drivers - retiring;
    const lapped = d === drivers - retiring - 1 && d > 0;
    const completed = retires ? Math.max(1, Math.floor((laps * (drivers - d)) / (retiring + 2))) : lapped ? laps - 1 : laps;
    const base = 100000 + d * 90;
    lines.push(`[Slot${String(d).padStart(3, '0')}]`);
    lines.push(`Driver=${NAMES[d % NAMES.length]} ${d + 1}`);
    lines.push(`Vehicle=Car ${d % 7}`, `Team=Team ${d % 5}`);
    lines.push(`QualTime=${clock(98000 + noise(d, 1, 3000))}`);
    lines.push(`Laps=${completed}`);
    let elapsed = 0;
    for (let lap = 0; lap < completed; lap++) {
      const time = base + noise(d, lap, 1800) + (lap === 0 ? 8000 : 0);
      lines.push(`Lap=(${lap}, ${lap === 0 ? '-1.000' : (elapsed / 1000).toFixed(3)}, ${clock(time)})`);
      elapsed += time;
    }
    lines.push(`BestLap=${clock(base)}`);
    if (retires) {
      lines.push('RaceTime=DNF', 'Reason=2');
    } else {
      lines.push(`RaceTime=${raceClock(elapsed)}`);
    }
    lines.push('');
  }
  return lines.join('\r\n');
}
