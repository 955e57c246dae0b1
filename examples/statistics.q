function [average, spread] = statistics(samples, options)
    %{
    The mean and the spread of each column.
    Samples that are not finite are left out.
    %}
    arguments
        samples (:, :) double
        options.Verbose (1, 1) logical = false
    end

    [~, columns] = size(samples);
    average = zeros(1, columns);
    spread = average;
    for k = 1:columns
        column = samples(isfinite(samples(:, k)), k);
        average(k) = sum(column) / numel(column);
        spread(k) = sqrt(sum((column - average(k)) .^ 2) / ...
                         max(numel(column) - 1, 1));
    end

    if options.Verbose
        format short
        disp([average; spread]')
    end
end
