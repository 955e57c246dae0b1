% See what the class system is told:  qparse --class-calls --quiet examples/+geometry/Disc.q
% See the class as it is written:     qparse --option LoweringInNewFE examples/+geometry/Disc.q
classdef (Sealed) Disc < geometry.Shape
    properties (SetAccess = private)
        Radius (1, 1) double {mustBePositive} = 1
    end

    events
        Resized
    end

    methods
        function disc = Disc(centre, radius)
            disc@geometry.Shape(centre);
            disc.Radius = radius;
        end

        function text = describe(disc)
            text = [describe@geometry.Shape(disc) ', radius ' num2str(disc.Radius)];
        end
    end
end
