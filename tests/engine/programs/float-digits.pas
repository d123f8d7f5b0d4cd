program FloatDigits;
{ Three hundred pseudo-random doubles of all magnitudes through FloatToStr,
  FloatToStrF and Format with random precisions and digit counts: the digits
  must be the run-time library's. }
var
  seed: Int64;
  i, k, p, dg: Integer;
  d: Double;
  e: Extended;
  line: string;

function NextRandom(limit: Integer): Integer;
begin
  seed := (seed * 6364136223846793005 + 1442695040888963407) and $7FFFFFFFFFFFFFFF;
  Result := (seed shr 33) mod limit;
end;

begin
  seed := 12345;
  for i := 1 to 300 do
  begin
    d := NextRandom(1000000000);
    d := d * NextRandom(1000000) + NextRandom(1000);
    k := NextRandom(40) - 20;
    while k > 0 do begin d := d * 10; Dec(k); end;
    while k < 0 do begin d := d / 10; Inc(k); end;
    if NextRandom(2) = 1 then d := -d;
    e := d;
    p := NextRandom(20) - 1;
    dg := NextRandom(21) - 1;
    line := FloatToStr(d) + '|' + FloatToStrF(e, ffGeneral, p, dg) + '|' + FloatToStrF(e, ffExponent, p, dg) + '|' +
      FloatToStrF(e, ffFixed, p, dg) + '|' + FloatToStrF(e, ffNumber, p, dg) + '|' + Format('%.*f|%.*e|%g', [dg, d, p, d, d]);
    Writeln(line);
  end;
  { Values where the library's rounding stages show: ties to even at the
    21st digit of the fixed formats, then 20 digits before the general ones. }
  d := 30151270511048.3;
  e := d;
  Writeln(FloatToStrF(e, ffFixed, 15, 15) + ' ' + Format('%.15f', [d]));
  d := -2234552072492.83;
  e := d;
  Writeln(FloatToStrF(e, ffNumber, 15, 16));
  d := 0.033549503510696597;
  e := d;
  Writeln(FloatToStrF(e, ffGeneral, 17, 0) + ' ' + FloatToStrF(e, ffExponent, 17, 4));
  d := 1292313747578690048.0;
  Writeln(Format('%g', [d]));
end.
