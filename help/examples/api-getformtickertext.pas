// GetFormTickerText: the form's ticker text, empty when it has none.
begin
  if GetFormTickerText <> '' then
    Writeln('setTicker(new Ticker("' + GetFormTickerText + '"));');
end.
