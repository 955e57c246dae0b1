% In a list, a blank before a sign starts a new element.
x = [1 -2]';
