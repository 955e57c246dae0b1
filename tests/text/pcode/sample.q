function r = sample(x)
    %{
    Stored as sample.p, which must keep loading.
    %}
    r = [x(end) 0x1F 0b1 2 ...
         2.5 'é' "b"]; %#kept
    hold on
    !ls
end
