# package: later
