// Converts, once, the country outlines around Germany from the npm package
// world-atlas (Natural Earth's Admin 0 boundaries 1:10m, public domain) into
// the small outline file data/karte_umriss.tsv that the build draws the
// overview map from. Usage:
//   npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
//   node tools/karte/umriss_aus_npm.js package/countries-10m.json > data/karte_umriss.tsv
// Each line: the country's numeric ISO code, its name, and one ring of the
// outline as "lon,lat" pairs (degrees, three decimals) separated by blanks.
'use strict';
const fs = require('fs');

const topo = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const [sx, sy] = topo.transform.scale;
const [tx, ty] = topo.transform.translate;

// The quantized, delta-encoded arcs in degrees.
const arcs = topo.arcs.map((arc) => {
  let x = 0, y = 0;
  return arc.map(([dx, dy]) => {
    x += dx; y += dy;
    return [x * sx + tx, y * sy + ty];
  });
});

// A ring from its arc indexes; a negative index ~i runs arc i backwards. Each
// arc begins with the last point of the one before, which is dropped.
function ring(indexes) {
  const punkte = [];
  for (const i of indexes) {
    const arc = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
    punkte.push(...(punkte.length ? arc.slice(1) : arc));
  }
  return punkte;
}

// The window of the map with a margin: rings wholly outside are left out.
const fenster = { west: 1.5, ost: 19.5, sued: 44.5, nord: 57.5 };
const imFenster = ([lon, lat]) => lon >= fenster.west && lon <= fenster.ost && lat >= fenster.sued && lat <= fenster.nord;

// Points closer than this to the last kept one add nothing at the map's scale.
const abstand = 0.01;
function vereinfache(punkte) {
  const behalten = [punkte[0]];
  for (const p of punkte.slice(1)) {
    const l = behalten[behalten.length - 1];
    if (Math.abs(p[0] - l[0]) >= abstand || Math.abs(p[1] - l[1]) >= abstand) behalten.push(p);
  }
  return behalten;
}

const zeilen = [];
for (const land of topo.objects.countries.geometries) {
  const polygone = land.type === 'Polygon' ? [land.arcs] : land.type === 'MultiPolygon' ? land.arcs : [];
  for (const polygon of polygone) {
    for (const indexes of polygon) {
      const punkte = ring(indexes);
      if (!punkte.some(imFenster)) continue;
      const text = vereinfache(punkte).map(([lon, lat]) => `${lon.toFixed(3)},${lat.toFixed(3)}`).join(' ');
      zeilen.push(`${land.id}\t${land.properties.name}\t${text}`);
    }
  }
}
process.stdout.write(zeilen.join('\n') + '\n');
