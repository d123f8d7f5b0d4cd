begin
  raise 'text';
end.
