Rechner-ID=ABCD1234_10000000;Nr=1
INSERT INTO besitzer (name, vorname) VALUES ('Huber', 'Alf');
UPDATE besitzer SET id=10000001 WHERE rowid=1;
UPDATE besitzer SET ort='Stadt''heim' WHERE id=10000001;
DELETE FROM notizen WHERE id=5;
